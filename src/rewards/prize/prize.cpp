/*
 * Maps each kind of prize to its balance, picture and name. Currencies come from one table, avatar
 * parts from the catalogue by id.
 */
#include "rewards/prize/prize.h"

#include "app/l10n/language.h"
#include "persistence/storage/save_data.h"
#include "rewards/avatar/avatar_painter.h"
#include "rewards/avatar/wardrobe.h"

namespace {

// Points at the stored balance itself, so that Credit changes it and FitsTheBalance reads its
// current value and range.
struct Currency {
    const BoundedPreference* balance;
    const char* sprite;
    Trilingual name;
};

// By Prize::Kind.
constexpr Currency kCurrencies[] = {{&SaveData::Diamond, "items/diamond", {"小判", "Gold", "小判"}},
                                    {&SaveData::Sakin, "items/coin", {"銅貨", "Coin", "铜币"}},
                                    {&SaveData::Densho, "items/densho", {"電将", "Densho", "电将"}}};

}  // namespace

// AvatarPart has no row in kCurrencies, so it must be told apart before the table is indexed.
void Prize::Credit() const {
    if (kind != AvatarPart) return SaveData::Credit(*kCurrencies[kind].balance, count);
    if (const AvatarMaster* part = AvatarTable::GetAvatarMasterFromId(count)) Wardrobe::Grant(*part);
}

bool Prize::GivesSomething() const {
    return kind == AvatarPart ? AvatarTable::GetAvatarMasterFromId(count) != nullptr : count >= 1;
}

bool Prize::FitsTheBalance() const {
    if (kind == AvatarPart) return true;
    const BoundedPreference& balance = *kCurrencies[kind].balance;
    // Added in 64 bits, so a large count cannot overflow. With a limit of 100 and a balance of 95,
    // 5 fits and 6 does not.
    return qint64{balance.Get()} + std::max(count, 0) <= balance.range.high;
}

QString Prize::Sprite() const {
    if (kind != AvatarPart) return kCurrencies[kind].sprite;
    const AvatarMaster* part = AvatarTable::GetAvatarMasterFromId(count);
    return part ? AvatarSprite::Part(*part) : QString();
}

QString Prize::Name() const {
    if (kind != AvatarPart) return kCurrencies[kind].name.Now();
    const AvatarMaster* part = AvatarTable::GetAvatarMasterFromId(count);
    return part ? Wardrobe::NameOf(*part) : QString();
}
