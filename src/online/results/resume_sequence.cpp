#include "online/results/resume_sequence.h"

#include "online/results/disconnect_warning.h"
#include "online/results/online_rating.h"
#include "persistence/storage/save_data.h"
#include "platform/log.h"
#include "records/store/taikyoku_log.h"

namespace {
constexpr char arraySplit = '_';
}

void ResumeSequence::Mark(const OnlineDto& enemy) {
    SaveData::GamePauseOnline.Set(QString::number(enemy.rank) + arraySplit + QString::number(enemy.rate));
    Preferences::Flush();
}

void ResumeSequence::ClearMarks() {
    SaveData::GamePauseOnline.Set("");
    SaveData::GamePause.Set("");
    Preferences::Flush();
}

void ResumeSequence::Resume() {
    GameRecordOnline();
    GameRecord();
}

void ResumeSequence::GameRecordOnline() {
    const QString mark = SaveData::GamePauseOnline.Get();
    if (mark.isEmpty()) return;
    const QStringList enemy = mark.split(arraySplit);
    const int oldRank = SaveData::OnlineRank.Get(), oldRate = SaveData::OnlineRate.Get();
    OnlineRating::Book(OnlineRating::Disconnected, enemy.value(0).toInt(), enemy.value(1).toInt());
    SaveData::GamePauseOnline.Set("");
    DisconnectWarning::PenaltySet();
    resultMyPage->Initialize(oldRank, oldRate);
    SequenceActive = true;
    emit ratingChanged();
}

void ResumeSequence::GameRecord() {
    const std::vector<TaikyokuLogData> games = TaikyokuLogData::Parse(SaveData::GamePause.Get());
    if (games.empty()) return;
    Log::Info("中断データ適用");
    TaikyokuLog::SetKyokumenLogData(games.front());
    SaveData::GamePause.Set("");
    Preferences::Flush();
}

REGISTER_QML_TYPE(ResumeSequence)
#include "moc_resume_sequence.cpp"
