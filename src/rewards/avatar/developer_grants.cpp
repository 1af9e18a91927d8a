/*
 * Changes the stored balances and ownership records directly for developers, without a purchase or
 * its report.
 */
#include "rewards/avatar/developer_grants.h"

#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "tables/avatar_master.h"

namespace {

constexpr int kDiamondGrant = 100;
constexpr int kCoinGrant = 3;

void Grant(const BoundedPreference& balance, int amount) {
    SaveData::Credit(balance, amount);
    SoundManager::PlaySE(SoundName::SE_Item_Get);
}

void MarkEveryPart(bool bought) {
    for (const AvatarMaster& part : AvatarTable::AvatarMasterList()) {
        // Keyed by category and number within it, as Wardrobe::Owns reads it, where true counts as
        // the 1 it looks for.
        SaveData::OnlineIconBuyRecord(static_cast<int>(part.category), part.categoryID, bought);
    }
    (void)Preferences::Flush();  // a developer's tool: the log says when it is not written
}

}  // namespace

void DeveloperGrants::Diamonds() { Grant(SaveData::Diamond, kDiamondGrant); }
void DeveloperGrants::Coins() { Grant(SaveData::Sakin, kCoinGrant); }

void DeveloperGrants::AllParts() {
    MarkEveryPart(true);
    SoundManager::PlaySE(SoundName::SE_Item_Get);
}

void DeveloperGrants::NoParts() {
    // Both outfits are emptied before MarkEveryPart, so that the flush at its end comes after
    // these changes too.
    SaveData::OnlineIconMale.Set("");
    SaveData::OnlineIconFemale.Set("");
    MarkEveryPart(false);
}
