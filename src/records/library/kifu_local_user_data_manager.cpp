/*
 * Keeps the rows, the selected slot and that slot's game in step with storage. Renaming and
 * deleting write to storage first and then rebuild every row through GenerateKifuSlot, while a tap
 * merely moves the check mark and loads the game. A record fetched for developers replaces the
 * whole list; debugKifuData marks that state until ClearRows ends it.
 */
#include "records/library/kifu_local_user_data_manager.h"

#include "app/l10n/language.h"
#include "app/shell/kept.h"
#include "kifu/codec/packed_kifu.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/online_record_api.h"
#include "platform/log.h"
#include "platform/scenes.h"

namespace {
constexpr Trilingual detaString{"保存枠", "storage frame", "保存格"};
}

void KifuLocalUserDataManager::Start() {
    GenerateKifuSlot();
    if (kifuItemList.isEmpty()) Log::Info("棋譜データがありません");
    debugObject->SetActive(SaveData::DebugMode);
}

void KifuLocalUserDataManager::ClearRows() {
    // The list is emptied before its rows are destroyed, so it does not hold pointers to dead
    // rows. nowKifuNum is left alone, which lets the selection survive a rebuild.
    for (KifuItem* row : std::exchange(kifuItemList, {})) Scenes::Destroy(row);
    nowKifuData.reset();
    debugKifuData.reset();
}

void KifuLocalUserDataManager::AddRow(int slot, const std::optional<KifuData>& game) {
    auto* row = Scenes::Instantiate<KifuItem>(kifuItemOriginal, content);
    row->setObjectName("slot" + QString::number(slot));
    game ? row->Initialize(slot, *game, slot == nowKifuNum)
         : row->InitializeDamaged(slot, slot == nowKifuNum);
    // ClearRows has reset nowKifuData, so it stays empty when the selected slot has no row or
    // holds a damaged game.
    if (slot == nowKifuNum) nowKifuData = game;
    kifuItemList.append(row);
}

void KifuLocalUserDataManager::GenerateKifuSlot() {
    ClearRows();
    for (int slot = 1; slot <= SaveData::UserKifuMax(); ++slot) {
        // Empty slots get no row, so a row's place in the list is not its slot: with slots 1 and 3
        // filled, the second row is slot 3.
        if (!SaveData::UserKifuLoad(slot).isEmpty()) AddRow(slot, KifuLoad(slot));
    }
    KifuTextRefresh();
}

void KifuLocalUserDataManager::KifuTextRefresh() {
    kifuDataNumText->SetText(
        QString("%1 %2/%3").arg(detaString.Now()).arg(kifuItemList.size()).arg(SaveData::UserKifuMax()));
    noneKifuDataText->SetActive(kifuItemList.isEmpty());
    SetExtensible(SaveData::KifuExtention.Get() < SaveData::KifuExtentionMax);
}

void KifuLocalUserDataManager::KifuSlotTap(int slot) {
    nowKifuNum = slot;
    for (KifuItem* row : kifuItemList) row->SetCheckBox(row->KifuNumber() == slot);
    // The developer's row is not in storage, so its game must come from debugKifuData and not from
    // the slot with the same number.
    nowKifuData = debugKifuData ? debugKifuData : KifuLoad(slot);
}

void KifuLocalUserDataManager::ReplayButton(int slot) {
    // Selecting comes first because it loads the game that the signal announces. A damaged slot
    // loads none, and no signal goes out.
    KifuSlotTap(slot);
    if (nowKifuData) emit replayChosen();
}

void KifuLocalUserDataManager::KifuCommentSetButton() {
    auto record = KifuLoadDirect(nowKifuNum);
    if (!record || debugKifuData || inputField->Text().isEmpty()) return;
    record->string01 = inputField->Text();
    // The typed name stays for another try when the device cannot store it.
    if (!KifuSaveDirect(*record, nowKifuNum)) return Kept::SayNotStored("kept.tryAgain");
    inputField->SetText("");
    GenerateKifuSlot();
}

// On the developer's row nothing is deleted; the rebuild just brings the list of slots back.
void KifuLocalUserDataManager::KifuDeleteButton() {
    // The developer's row stands for no slot.
    if (!debugKifuData && !KifuDelete(nowKifuNum)) return Kept::SayNotStored("kept.tryAgain");
    GenerateKifuSlot();
}

void KifuLocalUserDataManager::KifuExtentionButton() {
    if (Extensible()) kifuExtentionDialog->SetActive(true);
}

void KifuLocalUserDataManager::LodeKifuData() {
    ClearRows();
    const auto show = [this](const HistoryKifuJson& reply) {
        // Cleared again on arrival, because the list may have been filled since the request, for
        // example by the reply to an earlier one.
        ClearRows();
        if (!reply.historyKifuList.isEmpty()) {
            const auto& row = reply.historyKifuList.first();
            // AddRow stores the game in nowKifuData when its slot is the selected one. Slot 1 is
            // selected for that, so the game can be copied into debugKifuData afterwards.
            nowKifuNum = 1;
            AddRow(nowKifuNum, KifuData(row.id, PackedKifu::Validate(row.kifu.toStdString()).moves, row.level,
                                        row.result, -1, row.play_time, row.play_count, row.play_order,
                                        row.play_unique, row.oute_count, "", row.insert_datetime, "", 0));
            debugKifuData = nowKifuData;
        }
        KifuTextRefresh();
    };
    OnlineRecord::GetHistoryKifuList(debugLodeIDText->Text().toInt(), WhileAlive(show));
}

REGISTER_QML_TYPE(KifuLocalUserDataManager)
#include "moc_kifu_local_user_data_manager.cpp"
