/*
 * All purchases of avatar parts take one path: each Buy works out the charge and a report, and
 * Purchase checks the balance, stores parts and payment together, and only then reports. Charges
 * are read from the ownership records, so a part already owned costs nothing within a set or an
 * outfit.
 */
#include "rewards/avatar/wardrobe.h"

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/shell/kept.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/game_history_api.h"

namespace {

enum BuyType { kOnePart, kSet, kFittingRoom };

// The language is the index, so callers must keep the order of plain name, EN and CN.
QString InLanguage(const QStringList& names) { return names[Language::NowLanguage]; }

QString SetInfo(const Wardrobe::Parts& parts) {
    QString ids("");
    // The last id is followed by an underscore too: 12 and 7 give 12_7_.
    for (const AvatarMaster* part : parts) ids += QString::number(part->id) + '_';
    return ids;
}

Wardrobe::Buying Purchase(
    const Wardrobe::Parts& parts, BM::GameHistory::AvatarBuy report,
    const std::function<void()>& alsoStored = [] {}) {
    // Read before the commit, so the report holds the balance from before the payment.
    report.gold_have = SaveData::Diamond.Get();
    // An equal balance is enough: 50 diamonds buy a part at 50.
    if (report.gold_have < report.price) return Wardrobe::Buying::Short;
    const bool stored = Kept::Commit(
        [&] {
            // The price must be settled before this, since ChargeFor counts a granted part as
            // free.
            for (const AvatarMaster* part : parts) Wardrobe::Grant(*part);
            SaveData::Spend(SaveData::Diamond, report.price);
            alsoStored();
        },
        "exchange.notStored");
    if (!stored) return Wardrobe::Buying::NotStored;
    // Sent only after the commit, so that a purchase which was not stored is not reported.
    if (!SaveData::DebugMode) BM::GameHistory::InsertAvatarBuy(report);
    SoundManager::PlaySE(SoundName::SE_Item_Get);
    return Wardrobe::Buying::Bought;
}

}  // namespace

bool Wardrobe::Owns(const AvatarMaster& part) {
    return SaveData::OnlineIconBuyLoad(static_cast<int>(part.category), part.categoryID) == 1;
}

void Wardrobe::Grant(const AvatarMaster& part) {
    SaveData::OnlineIconBuyRecord(static_cast<int>(part.category), part.categoryID, 1);
}

QString Wardrobe::NameOf(const AvatarMaster& part) {
    return InLanguage({part.name, part.nameEN, part.nameCN});
}
QString Wardrobe::NameOf(const AvatarShopSetMaster& set) {
    return InLanguage({set.setName, set.setNameEN, set.setNameCN});
}
QString Wardrobe::PriceText(int diamonds) { return QString::number(diamonds) + Localization::GetText("409"); }

int Wardrobe::ChargeFor(const Parts& parts) {
    int sum = 0;
    // A negative price counts as 0, so it cannot lower the rest of the sum.
    for (const AvatarMaster* part : parts) sum += Owns(*part) ? 0 : std::max(part->price, 0);
    return sum;
}

int Wardrobe::ChargeFor(const AvatarShopSetMaster& set) {
    // Single precision decides some prices: 60% off 50 is 19.
    const auto sum = static_cast<float>(ChargeFor(set.avatarMasterList));
    // Negative, and taken only from the parts still lacking. For 60% off 50 it comes to about
    // -30.000002, and the 19.999998 that is left is cut to 19; double precision would give 20.
    const float discount = static_cast<float>(set.offParcent) / -100.0f * sum;
    return static_cast<int>(sum + discount);
}

Wardrobe::Buying Wardrobe::Buy(const AvatarMaster& part) {
    return Purchase({&part}, {kOnePart, part.id, part.name, "", ChargeFor({&part})});
}

Wardrobe::Buying Wardrobe::Buy(const AvatarShopSetMaster& set) {
    return Purchase(set.avatarMasterList,
                    {kSet, set.id, set.setName, SetInfo(set.avatarMasterList), ChargeFor(set)});
}

Wardrobe::Buying Wardrobe::BuyTriedOn(const Parts& parts, const QString& outfit) {
    // No single part or set stands behind this purchase, so the id is -1 and the list of ids tells
    // what was bought.
    return Purchase(parts, {kFittingRoom, -1, "試着室", SetInfo(parts), ChargeFor(parts)},
                    [&] { SaveData::OnlineIcon.Set(outfit); });
}
