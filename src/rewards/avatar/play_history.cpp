/*
 * Turns a comma-separated battle log into a row of marks, each with the name of the opponent's
 * rank. Each Show discards the earlier row and builds a new one.
 */
#include "rewards/avatar/play_history.h"

#include "app/l10n/language.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/storage/save_data.h"
#include "platform/scenes.h"

namespace {
// Compared with the numbers that a log carries, so the order is fixed.
enum Result { kWin, kLoss, kDraw, kDisconnection };
constexpr int kMostMarks = 10;
}  // namespace

void PlayHistory::Initialize(const QString& enemyRankString, int result) {
    SetRankText(enemyRankString);
    SetMark(result == kLoss || result == kDisconnection ? "×" : result == kDraw ? "△" : "○");
    SetDisconnected(result == kDisconnection);
}

void PlayHistoryRow::Show(const QString& battleLog) {
    // The list is emptied first, so it holds no destroyed mark and the count starts again from 0.
    for (PlayHistory* mark : std::exchange(playHistoryList, {})) Scenes::Destroy(mark);
    // Another player's log comes as that player's device sent it, and may hold what no game wrote.
    for (const QString& text : battleLog.split(',', Qt::SkipEmptyParts)) {
        const std::optional<SaveData::BattleLogEntry> entry = SaveData::ReadBattleLogEntry(text);
        // Skipped entries do not count: of twelve with one malformed, the first ten good ones are
        // shown.
        if (!entry || playHistoryList.size() == kMostMarks) continue;
        auto* mark = Scenes::Instantiate<PlayHistory>(playHistoryOriginal, markParent);
        mark->setObjectName(QString::number(playHistoryList.size()));
        mark->Initialize(MyPageData::RankAt(entry->enemyRank).Name(Language::NowLanguage), entry->result);
        playHistoryList << mark;
    }
}

REGISTER_QML_TYPE(PlayHistory)
REGISTER_QML_TYPE(PlayHistoryRow)
#include "moc_play_history.cpp"
