/*
 * Builds one button for each package and exchanges diamonds for densho in two steps. Buy()
 * remembers the package and asks; ConfirmButton() then checks the balance, stores the exchange and
 * reports the result. The price, count and bonus arrays share one index, which is also the product
 * id that a button carries.
 */
#include "rewards/densho/densho_shop_manager.h"

#include "app/l10n/localization.h"
#include "app/shell/kept.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/game_history_api.h"
#include "platform/scenes.h"
#include "platform/string_extensions.h"

namespace {
constexpr int kDenshoUse = 4;
}

void DenshoShop::Initialize(int index, int priceNum, int getNum, int bonusNum) {
    SetBillingProductId(index);
    SetPriceNumText(QString::number(priceNum));
    SetGetNumText("x" + QString::number(getNum));
    SetBonusNumText(
        bonusNum == 0 ? "" : StringExtensions::Format(Localization::GetText("densho.bonus"), bonusNum));
}

void DenshoShopManager::OnEnable() {
    for (SceneObject* dialog : {confirmDialog, success, failure}) dialog->SetActive(false);
    // The buttons are made at the first showing; later the list is already full and the loop does
    // nothing.
    for (int index = purchaseShopButtonList.size(); index < std::ssize(PriceArray); ++index) {
        purchaseShopButtonList.append(
            Scenes::Instantiate<DenshoShop>(purchaseShopButtonOriginal, buttonParent));
        purchaseShopButtonList.last()->Initialize(index, PriceArray[index], GetArray[index],
                                                  BonusArray[index]);
    }
}

void DenshoShopManager::Buy(int bpId) {
    billingProductId = bpId;
    SetQuestion(StringExtensions::Format(Localization::GetText("densho.buyQuestion"), PriceArray[bpId],
                                         GetArray[bpId]));
    confirmDialog->SetActive(true);
}

void DenshoShopManager::ConfirmButton() {
    const int price = PriceArray[billingProductId], count = GetArray[billingProductId];
    // A balance equal to the price is enough. A player who is short loses nothing and sees the
    // diamond shop, or the failure dialog where there is no shop.
    if (SaveData::Diamond.Get() < price)
        return (purchaseShopManager ? purchaseShopManager : failure)->SetActive(true);
    // Payment, goods and the history record are committed together, so that none is kept without
    // the others.
    const bool stored = Kept::Commit(
        [&] {
            SaveData::Spend(SaveData::Diamond, price);
            SaveData::Credit(SaveData::Densho, count);
            // Recorded after the spending, so that `rest_num` is the balance left: 60 diamonds
            // less a price of 40 gives 20.
            BM::GameHistory::KeepDiamondUse({.type_id = kDenshoUse,
                                             .use_num = price,
                                             .rest_num = SaveData::Diamond.Get(),
                                             .play_level = count});
        },
        "exchange.notStored");
    if (!stored) return confirmDialog->SetActive(false);
    SoundManager::PlaySE(SoundName::SE_Item_Get);
    success->SetActive(true);
    // Sent only once the record has been stored with the exchange.
    BM::GameHistory::SendKeptDiamondUses();
}

REGISTER_QML_TYPE(DenshoShop)
REGISTER_QML_TYPE(DenshoShopManager)
#include "moc_densho_shop_manager.cpp"
