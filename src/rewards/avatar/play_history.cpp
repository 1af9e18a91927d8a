#include "rewards/avatar/play_history.h"

#include "app/l10n/language.h"
#include "persistence/storage/my_page_data.h"
#include "platform/scenes.h"

namespace {
enum Result { kWin, kLoss, kDraw, kDisconnection };
constexpr int kMostMarks = 10;
}  // namespace

void PlayHistory::Initialize(const QString& enemyRankString, int result) {
    SetRankText(enemyRankString);
    SetMark(result == kLoss || result == kDisconnection ? "×" : result == kDraw ? "△" : "○");
    SetDisconnected(result == kDisconnection);
}

void PlayHistoryRow::Show(const QString& battleLog) {
    for (PlayHistory* mark : std::exchange(playHistoryList, {})) Scenes::Destroy(mark);
    for (const QString& entry : battleLog.split(',', Qt::SkipEmptyParts)) {
        bool rankReads = false, resultReads = false;
        const int rank = entry.section('_', 0, 0).toInt(&rankReads),
                  result = entry.section('_', 1).toInt(&resultReads);
        if (!rankReads || !resultReads || playHistoryList.size() == kMostMarks) continue;
        auto* mark = Scenes::Instantiate<PlayHistory>(playHistoryOriginal, markParent);
        mark->setObjectName(QString::number(playHistoryList.size()));
        mark->Initialize(MyPageData::RankAt(rank).Name(Language::NowLanguage), result);
        playHistoryList << mark;
    }
}

REGISTER_QML_TYPE(PlayHistory)
REGISTER_QML_TYPE(PlayHistoryRow)
#include "moc_play_history.cpp"
