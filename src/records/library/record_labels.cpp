/*
 * Turns the numbers kept with a finished game into the words its row shows, in the current
 * language. Result and Won both go through SaveData::ResultShown, so they agree on which results
 * count as none.
 */
#include "records/library/record_labels.h"

#include "app/l10n/localization.h"
#include "app/shell/shogi_singleton.h"
#include "game/board/board_texts.h"
#include "game/loop/game_result.h"
#include "kifu/store/taikyoku_log.h"

QString RecordLabels::Opponent(int level) {
    // The last level below CpuLevelMax has no name: with a maximum of 10, levels 0 to 8 are named.
    // The sum is made in 64 bits so that the largest int cannot overflow.
    const bool named = level >= 0 && level + 1LL < ShogiSingleton::CpuLevelMax;
    return named ? ShogiSingleton::PlayerName(level) : BoardTexts::playerNameString.Now();
}

QString RecordLabels::Side(int order, int teai) {
    if (teai == 0) return BoardTexts::SideName(order != 0);
    return Localization::GetText(order != 0 ? 665 : 664);
}

QString RecordLabels::Result(int result, const ResultWords& words) {
    const std::optional<int> shown = SaveData::ResultShown(result);
    if (!shown) return "-";
    if (*shown == TaikyokuLogData::DRAW || *shown == GameResult::Drawn) return words.hikiwakeString.Now();
    return (*shown == TaikyokuLogData::WIN ? words.katiString : words.makeString).Now();
}

// An empty optional equals no value, so a result that is none is not a win.
bool RecordLabels::Won(int result) { return SaveData::ResultShown(result) == TaikyokuLogData::WIN; }
