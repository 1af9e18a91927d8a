#include "services/shop/diamond_exchange_manager.h"

#include "app/shell/kept.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/game_history_api.h"
#include "platform/log.h"

namespace {

// The play history's type ids, by exchange type.
constexpr std::array kReportTypeIds{2, 3, 1};

std::optional<DiamondUseDetails> AddSlots() {
    if (SaveData::KifuExtention.Get() >= SaveData::KifuExtentionMax) return {};
    SaveData::Credit(SaveData::KifuExtention, SaveData::KifuExtentionPlus);
    return DiamondUseDetails{.kifuUse = SaveData::UserKifuCount(), .kifuMax = SaveData::UserKifuMax()};
}

BM::GameHistory::DiamondUse Report(int typeId, int price, const DiamondUseDetails& use) {
    return {.type_id = typeId,
            .use_num = price,
            .rest_num = SaveData::Diamond.Get(),
            .play_level = use.playLevel,
            .play_count = use.playCount,
            .tsume_difficult = use.tsumeDifficult,
            .tsume_number = use.tsumeNumber,
            .kifu_use = use.kifuUse,
            .kifu_max = use.kifuMax};
}

}  // namespace

void DiamondExchangeManager::Awake() {
    ShowPrice();
    connect(dialog, &SceneObject::activeChanged, this, &DiamondExchangeManager::ShowPrice);
}

void DiamondExchangeManager::ShowPrice() {
    Price[Hint] = SaveData::PriceHint.Get();
    if (priceText) priceText->SetText("x" + QString::number(Price[exchangeType]));
}

std::optional<DiamondUseDetails> DiamondExchangeManager::Deliver() const {
    if (exchangeType == Slots) return AddSlots();
    std::optional<DiamondUseDetails> use;
    Log::Guarded("a diamond exchange", [&] { use = deliver(); });
    if (!use && exchangeType == Hint) Log::Info("思考中");
    return use;
}

void DiamondExchangeManager::DiamondExchange() {
    const int price = Price[exchangeType];
    if (SaveData::Diamond.Get() < price) return purchaseShopManager->SetActive(true);
    // What the diamonds buy, their charge and its report are stored in one write before any of them shows,
    // and before the server hears of the spend: no kill leaves one without the others.
    std::optional<DiamondUseDetails> use;
    const bool stored = Preferences::Commit([&] {
        use = Deliver();
        if (!use) return;
        SaveData::Spend(SaveData::Diamond, price);
        BM::GameHistory::KeepDiamondUse(Report(kReportTypeIds[exchangeType], price, *use));
    });
    if (!use) return;
    dialog->SetActive(false);
    if (!stored) {
        // The store is as it was: nothing is charged, and nothing is given.
        SetNotStoredText(Kept::NotStoredText("exchange.notStored"));
        return notStoredDialog->SetActive(true);
    }
    if (begin) Log::Guarded("a diamond exchange", begin);
    if (resultDialog) resultDialog->SetActive(true);
    BM::GameHistory::SendKeptDiamondUses();
    emit exchanged();
}

REGISTER_QML_TYPE(DiamondExchangeManager)

#include "moc_diamond_exchange_manager.cpp"
