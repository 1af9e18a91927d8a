/*
 * Turns coins into diamonds in whole lots of ExchangeRate. TextSet works out both amounts from the
 * current balance and shows them; Exchange then spends and credits exactly those amounts.
 */
#include "services/shop/sakin_exchange_manager.h"

#include "app/shell/kept.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"

void SakinExchangeManager::Awake() {
    connect(exchangeDialog, &SceneObject::activeChanged, this, &SakinExchangeManager::TextSet);
}

void SakinExchangeManager::TextSet() {
    const int coins = SaveData::Sakin.Get();
    // Integer division drops the remainder: 17 coins give 3 diamonds for 15 coins, and 2 coins
    // stay with the player.
    getNum = coins / ExchangeRate;
    useNum = getNum * ExchangeRate;
    const bool enough = getNum > 0;
    exchangeButton->SetInteractable(enough);
    sakinText->SetText("x" + QString::number(enough ? useNum : coins));
    sakinText->SetColor(enough ? QColor(Qt::white) : QColor::fromRgbF(0.5, 0.5, 0.5));
    diamondText->SetText("x" + QString::number(getNum));
}

void SakinExchangeManager::Exchange() {
    // Works the amounts out again, as the balance may have changed since the dialog last did so.
    TextSet();
    if (getNum <= 0) return;
    bool spent = false;
    const bool kept = Kept::Commit(
        [&] {
            // Diamonds are credited only once the coins are spent.
            spent = SaveData::Spend(SaveData::Sakin, useNum);
            if (spent) SaveData::Credit(SaveData::Diamond, getNum);
        },
        "kept.tryAgain");
    if (!kept) return exchangeDialog->SetActive(false);
    if (!spent) return;
    SoundManager::PlaySE(SoundName::SE_Item_Get);
    exchangeDialog->SetActive(false);
    if (resultDialog) resultDialog->SetActive(true);
}

REGISTER_QML_TYPE(SakinExchangeManager)

#include "moc_sakin_exchange_manager.cpp"
