#include "takeover/snapshot_parts.h"

#include <QScopedValueRollback>

#include "app/shell/shogi_singleton.h"
#include "kifu/store/record_data_json.h"
#include "kifu/store/taikyoku_log.h"
#include "persistence/storage/flags_json.h"
#include "persistence/storage/my_page_data.h"
#include "tables/avatar_master.h"
#include "tables/event_rewards.h"
#include "tsume/catalogue/catalogue_file.h"

using namespace SaveData;

namespace {

constexpr std::size_t dataMax = 6;  // the games that travel as they are
constexpr int kRestoredBestSeconds = 60;

// The stages of a difficulty, which also bounds the work that a damaged backup can ask for.
int StagesOf(Difficulty difficulty) { return StageCountOf(difficulty); }

using GameLog = std::vector<TaikyokuLogData>;

GameLog::const_iterator NewestGames(const GameLog& log) {
    return log.end() - static_cast<std::ptrdiff_t>(std::min(dataMax, log.size()));
}

int Sum(int counted, int carried) {
    return static_cast<int>(std::min<qint64>(qint64(counted) + carried, std::numeric_limits<int>::max()));
}

std::optional<int> Number(const QString& text) {
    bool reads = false;
    const int number = text.toInt(&reads);
    return reads ? std::optional(number) : std::nullopt;
}

QString HistoryEntry(const QString& userId) { return userId.isEmpty() ? "" : userId + "_0,"; }

// The event's id and the stored text.
std::optional<std::pair<int, QString>> ReadEventBox(const QString& text) {
    const QStringList parts = text.split('~');
    const auto event = Number(parts.first());
    if (!event || parts.size() != 2 || parts.last().isEmpty()) return std::nullopt;
    return std::pair(*event, parts.last());
}

int LargestOfEvents(int UserEventRewardMaster::*number) {
    return std::ranges::max(EventRewards::UserEventRewardMasterList(), {}, number).*number;
}

}  // namespace

QStringList Snapshot::RecordDataSave() {
    const GameLog log = TaikyokuLog::GetKyokumenLogData();
    const GameLog older(log.begin(), NewestGames(log));
    QStringList records;
    for (int level = 0; level < ShogiSingleton::CpuLevelMax; ++level) {
        const TaikyokuLog::Tally tally = TaikyokuLog::Count(older, level);
        const auto carried =
            RecordDataJson::FromJSON(TakeoverRecordGameLoad(level)).value_or(RecordDataJson());
        records << RecordDataJson{level, Sum(tally.win, carried.win), Sum(tally.lose, carried.lose),
                                  Sum(tally.draw, carried.draw)}
                       .ToJSON();
    }
    return records;
}

void Snapshot::RecordDataApply(const QStringList& records) {
    const int levels = std::min<int>(ShogiSingleton::CpuLevelMax, records.size());
    for (int level = 0; level < levels; ++level) {
        const auto record = RecordDataJson::FromJSON(records[level]);
        if (!record) continue;
        TakeoverRecordGameRecord(level,
                                 RecordDataJson{level, record->win, record->lose, record->draw}.ToJSON());
    }
}

QString Snapshot::TaikyokuLogDataSave() {
    const GameLog log = TaikyokuLog::GetKyokumenLogData();
    QString text;
    for (auto game = NewestGames(log); game != log.end(); ++game) text += game->ToText();
    return text;
}

void Snapshot::TaikyokuLogDataApply(const QString& log) { TaikyokuLog::LogData.Set(log); }

int Snapshot::StageClearSave(Difficulty difficulty) {
    const QScopedValueRollback chosen(NowDifficulty, difficulty);
    return std::clamp(StageClear.Get(), 0, StagesOf(difficulty));
}

void Snapshot::StageClearApply(Difficulty difficulty, int cleared) {
    const QScopedValueRollback chosen(NowDifficulty, difficulty);
    StageClear.Set(std::clamp(cleared, 0, StagesOf(difficulty)));
    for (int stage = StageClear.Get(); stage >= 1; --stage) BestScoreRecord(stage, kRestoredBestSeconds);
}

QString Snapshot::AnswerStageSave(Difficulty difficulty) {
    const QScopedValueRollback chosen(NowDifficulty, difficulty);
    const int firstUncleared = StageClearSave(difficulty) + 1;
    QString stages;
    for (int stage = 1; stage <= firstUncleared; ++stage) {
        if (AnswerStageLoad(stage) == 1) stages += QString::number(stage) + ',';
    }
    return stages;
}

void Snapshot::AnswerStageApply(Difficulty difficulty, const QString& stages) {
    const QScopedValueRollback chosen(NowDifficulty, difficulty);
    for (const QString& piece : stages.split(',')) {
        const auto stage = Number(piece);
        if (stage && *stage >= 1 && *stage <= StagesOf(difficulty)) AnswerStageRecord(*stage, 1);
    }
}

void Snapshot::OnlineBattleLogApply(const QString& log) {
    QStringList entries;
    for (const QString& entry : log.split(',')) {
        const auto rank = Number(entry.section('_', 0, 0)), result = Number(entry.section('_', 1, 1));
        const bool known = rank && result && *rank >= 0 && *rank <= MyPageData::RankMaster().back().index &&
                           *result >= 0 && *result <= OnlineResultDisconnected;
        if (known) entries.append(QString("%1_%2").arg(*rank).arg(*result));
    }
    // Only the newest are ever read.
    for (const QString& entry : entries.mid(std::max<qsizetype>(0, entries.size() - OnlineBattleLogLength)))
        OnlineBattleLog.Set(entry);
}

QStringList Snapshot::OnlineIconBuySave() {
    QStringList categories;
    for (int category = 0; category < kAvatarCategoryCount; ++category) {
        OnlineIconBuyJson record{.category = category};
        const int lastPart = AvatarTable::LargestCategoryID(AvatarCategory(category));
        for (int part = 0; part <= lastPart; ++part) record.categoryID << OnlineIconBuyLoad(category, part);
        categories << record.ToJSON();
    }
    return categories;
}

void Snapshot::OnlineIconBuyApply(const QStringList& categories) {
    for (const QString& text : categories) {
        const auto record = OnlineIconBuyJson::FromJSON(text).value_or(OnlineIconBuyJson());
        if (record.category < 0 || record.category >= kAvatarCategoryCount) continue;
        const qsizetype parts = std::min<qsizetype>(
            record.categoryID.size(), AvatarTable::LargestCategoryID(AvatarCategory(record.category)) + 1);
        for (int part = 0; part < parts; ++part) {
            if (const auto flag = record.categoryID[part])
                OnlineIconBuyRecord(record.category, part, *flag == 1 ? 1 : 0);
        }
    }
}

QString Snapshot::GenerateIdHistorySave() {
    if (GenerateIdHistory.Get().isEmpty()) GenerateIdHistory.Set(HistoryEntry(GenerateId.Get()));
    return GenerateIdHistory.Get();
}

void Snapshot::GenerateIdHistoryApply(const QString& history) {
    GenerateIdHistory.Set(history + HistoryEntry(OldSaveDataGenerateId.Get()));
}

int Snapshot::LargestEventId() { return LargestOfEvents(&UserEventRewardMaster::event_id); }

QStringList Snapshot::UserEventSave() {
    UserEventJson event{.event_id = EventRewards::UserEventRewardMasterList().front().event_id};
    const int conditions = LargestOfEvents(&UserEventRewardMaster::event_sub_id);
    for (int subId = 1; subId <= conditions; ++subId) {
        event.event_sub_id << UserEventRewardLoad(event.event_id, subId);
    }
    // The format has a place for each event, and fills only the first.
    QStringList events(LargestEventId());
    events.first() = event.ToJSON();
    return events;
}

void Snapshot::UserEventApply(const QStringList& events) {
    const auto& rewards = EventRewards::UserEventRewardMasterList();
    const int conditions = LargestOfEvents(&UserEventRewardMaster::event_sub_id);
    for (const QString& text : events) {
        const auto event = UserEventJson::FromJSON(text).value_or(UserEventJson());
        if (std::ranges::find(rewards, event.event_id, &UserEventRewardMaster::event_id) == rewards.end())
            continue;
        const qsizetype flags = std::min<qsizetype>(event.event_sub_id.size(), conditions);
        for (int subId = 1; subId <= flags; ++subId) {
            if (const auto flag = event.event_sub_id[subId - 1])
                UserEventRewardRecord(event.event_id, subId, *flag == 1 ? 1 : 0);
        }
    }
}

QString Snapshot::EventBoxSave(IndexedPreference<QString, int>::Load load) {
    const int event = EventRewards::NewUserEventRewardMasterList().front().event_id;
    return QString::number(event) + '~' + load(event);
}

void Snapshot::EventBoxesApply(const QString& rewardsTaken, const QString& slotsOpened) {
    const auto taken = ReadEventBox(rewardsTaken), opened = ReadEventBox(slotsOpened);
    const auto& boxes = EventRewards::NewUserEventRewardMasterList();
    const auto known = [&boxes](int event) {
        return std::ranges::find(boxes, event, &NewUserEventRewardMaster::event_id) != boxes.end();
    };
    if (!taken || !opened || !known(taken->first) || !known(opened->first)) return;
    NewEventGetRecord(taken->first, taken->second);
    NewEventSlotRecord(opened->first, opened->second);
}
