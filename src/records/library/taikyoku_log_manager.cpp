/*
 * Shows the end of the game log as a column of rows, rebuilt from scratch whenever the panel is
 * enabled.
 */
#include "records/library/taikyoku_log_manager.h"

#include <span>

#include "platform/scenes.h"
#include "records/library/record_labels.h"

namespace {
constexpr RecordLabels::ResultWords kResultWords{
    {"勝", "Win", "胜"}, {"負", "Lose", "负"}, {"引", "Draw", "平局"}};
}

void TaikyokuLogNode::SetInfo(const TaikyokuLogData& entry) {
    SetDate(DateTimeExtensions::ToShortDatePattern(entry.date));
    SetLevel(RecordLabels::Opponent(entry.playerType));
    SetSente(RecordLabels::Side(entry.sente));
    SetResult(RecordLabels::Result(entry.result, kResultWords));
    SetWon(RecordLabels::Won(entry.result));
}

void TaikyokuLogManager::BoardWrite() {
    // `rows` has to be empty before the loop below, which takes the position of a new row from its
    // size.
    for (TaikyokuLogNode* row : std::exchange(rows, {})) Scenes::Destroy(row);
    const std::vector<TaikyokuLogData> entries = GetKyokumenLogData();
    // last() must not be asked for more than there is, hence the min. With ten entries and dataMax
    // 4, entries 6 to 9 are shown, at 0, 84, 168 and 252 for the default spacing.
    for (const TaikyokuLogData& entry :
         std::span(entries).last(std::min<std::size_t>(entries.size(), dataMax))) {
        auto* row = Scenes::Instantiate<TaikyokuLogNode>(rowPrefab, content);
        row->setY(interbal * static_cast<float>(rows.size()));
        row->SetInfo(entry);
        rows.append(row);
    }
    SetEmpty(rows.isEmpty());
}

REGISTER_QML_TYPE(TaikyokuLogNode)
REGISTER_QML_TYPE(TaikyokuLogManager)
#include "moc_taikyoku_log_manager.cpp"
