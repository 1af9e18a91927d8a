/*
 * Turns parts of the save data into backup text and puts that text back on restore. A Save method
 * and its Apply share one layout, so both must change together. Games are split in two: the newest
 * travel whole, the older ones only as totals, and together they count each game once. Stage data
 * is reached through the shared NowDifficulty, which is changed for the length of a call and then
 * put back.
 */
#include "persistence/takeover/snapshot_parts.h"

#include <QScopedValueRollback>

#include "app/shell/shogi_singleton.h"
#include "persistence/storage/flags_json.h"
#include "records/store/record_data_json.h"
#include "records/store/taikyoku_log.h"
#include "tables/avatar_master.h"
#include "tables/event_rewards.h"

using namespace SaveData;

namespace {

constexpr std::size_t dataMax = 6;  // the games that travel as they are
// StageClearApply is given a count of stages and no times, so each restored stage gets this same
// best time.
constexpr int kRestoredBestSeconds = 60;
// Far more than any difficulty has; it bounds the work that a damaged backup can ask for.
constexpr int kMostStages = 10'000;

using GameLog = std::vector<TaikyokuLogData>;

// A log of 20 games gives the 15th, a log of 4 its first, since six steps back would leave the
// vector. The iterator points into `log`, which must outlive it.
GameLog::const_iterator NewestGames(const GameLog& log) {
    return log.end() - static_cast<std::ptrdiff_t>(std::min(dataMax, log.size()));
}

// Adds in 64 bits and caps the result: 2147483647 + 1 stays 2147483647 instead of overflowing.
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
    // split gives at least one part even for an empty text, so first() is valid. "12~1,0" reads as
    // 12 and "1,0"; a second '~' gives no result.
    const QStringList parts = text.split('~');
    const auto event = Number(parts.first());
    if (!event || parts.size() != 2 || parts.last().isEmpty()) return std::nullopt;
    return std::pair(*event, parts.last());
}

// The list must have a row, as std::ranges::max has no answer for an empty range.
int LargestOfEvents(int UserEventRewardMaster::*number) {
    return std::ranges::max(EventRewards::UserEventRewardMasterList(), {}, number).*number;
}

}  // namespace

QStringList Snapshot::RecordDataSave() {
    const GameLog log = TaikyokuLog::GetKyokumenLogData();
    // TaikyokuLogDataSave sends the newest six whole; tallied here too, they would count twice
    // after a restore. Of 20 games, 14 are tallied.
    const GameLog older(log.begin(), NewestGames(log));
    QStringList records;
    for (int level = 0; level < ShogiSingleton::CpuLevelMax; ++level) {
        // Totals brought in by an earlier takeover are added to the tally, or a second takeover
        // would lose them.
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
    // The place in the list is the level, so the order that RecordDataSave writes must hold.
    for (int level = 0; level < records.size(); ++level) TakeoverRecordGameRecord(level, records[level]);
}

QString Snapshot::TaikyokuLogDataSave() {
    const GameLog log = TaikyokuLog::GetKyokumenLogData();
    QString text;
    for (auto game = NewestGames(log); game != log.end(); ++game) text += game->ToText();
    return text;
}

void Snapshot::TaikyokuLogDataApply(const QString& log) { TaikyokuLog::LogData.Set(log); }

int Snapshot::StageClearSave(Difficulty difficulty) {
    // The getter takes no difficulty, so it is chosen through NowDifficulty; the rollback restores
    // the former value on return.
    const QScopedValueRollback chosen(NowDifficulty, difficulty);
    return std::min(StageClear.Get(), kMostStages);
}

void Snapshot::StageClearApply(Difficulty difficulty, int cleared) {
    const QScopedValueRollback chosen(NowDifficulty, difficulty);
    StageClear.Set(std::min(cleared, kMostStages));
    for (int stage = StageClear.Get(); stage >= 1; --stage) BestScoreRecord(stage, kRestoredBestSeconds);
}

QString Snapshot::AnswerStageSave(Difficulty difficulty) {
    const QScopedValueRollback chosen(NowDifficulty, difficulty);
    // One stage past the cleared ones is looked at too. With 4 cleared, stages 1 to 5 are checked,
    // and answers to 2 and 5 give "2,5,".
    const int firstUncleared = StageClearSave(difficulty) + 1;
    QString stages;
    for (int stage = 1; stage <= firstUncleared; ++stage) {
        if (AnswerStageLoad(stage) == 1) stages += QString::number(stage) + ',';
    }
    return stages;
}

void Snapshot::AnswerStageApply(Difficulty difficulty, const QString& stages) {
    const QScopedValueRollback chosen(NowDifficulty, difficulty);
    // The closing comma of the saved text leaves an empty last piece, which Number turns down.
    for (const QString& piece : stages.split(',')) {
        if (const auto stage = Number(piece)) AnswerStageRecord(*stage, 1);
    }
}

void Snapshot::OnlineBattleLogApply(const QString& log) {
    for (const QString& entry : log.split(',')) {
        // The entry is rebuilt from its first two numbers, so "3_1_9" is set as "3_1".
        const auto rank = Number(entry.section('_', 0, 0)), result = Number(entry.section('_', 1, 1));
        if (rank && result) OnlineBattleLog.Set(QString("%1_%2").arg(*rank).arg(*result));
    }
}

QStringList Snapshot::OnlineIconBuySave() {
    QStringList categories;
    for (int category = 0; category < kAvatarCategoryCount; ++category) {
        OnlineIconBuyJson record{.category = category};
        // The last part is included: 3 gives four flags, for parts 0 to 3. A flag's place in the
        // list is its part.
        const int lastPart = AvatarTable::LargestCategoryID(AvatarCategory(category));
        for (int part = 0; part <= lastPart; ++part) record.categoryID << OnlineIconBuyLoad(category, part);
        categories << record.ToJSON();
    }
    return categories;
}

void Snapshot::OnlineIconBuyApply(const QStringList& categories) {
    for (const QString& text : categories) {
        const auto record = OnlineIconBuyJson::FromJSON(text).value_or(OnlineIconBuyJson());
        for (int part = 0; part < record.categoryID.size(); ++part) {
            OnlineIconBuyRecord(record.category, part, record.categoryID[part]);
        }
    }
}

QString Snapshot::GenerateIdHistorySave() {
    // Saving also writes: an empty history is first started from the current id, "ab" becoming
    // "ab_0,".
    if (GenerateIdHistory.Get().isEmpty()) GenerateIdHistory.Set(HistoryEntry(GenerateId.Get()));
    return GenerateIdHistory.Get();
}

void Snapshot::GenerateIdHistoryApply(const QString& history) {
    GenerateIdHistory.Set(history + HistoryEntry(OldSaveDataGenerateId.Get()));
}

int Snapshot::LargestEventId() { return LargestOfEvents(&UserEventRewardMaster::event_id); }

QStringList Snapshot::UserEventSave() {
    UserEventJson event{.event_id = EventRewards::UserEventRewardMasterList().front().event_id};
    // This is the largest sub id over all events in the list, so the saved event may get flags for
    // sub ids it does not have.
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
    for (const QString& text : events) {
        const auto event = UserEventJson::FromJSON(text).value_or(UserEventJson());
        int subId = 0;
        // Counts from 1, as UserEventSave does: the first flag belongs to sub id 1.
        for (const int flag : event.event_sub_id) UserEventRewardRecord(event.event_id, ++subId, flag);
    }
}

QString Snapshot::EventBoxSave(IndexedPreference<QString, int>::Load load) {
    const int event = EventRewards::NewUserEventRewardMasterList().front().event_id;
    return QString::number(event) + '~' + load(event);
}

void Snapshot::EventBoxesApply(const QString& rewardsTaken, const QString& slotsOpened) {
    const auto taken = ReadEventBox(rewardsTaken), opened = ReadEventBox(slotsOpened);
    // Both texts must read before either is stored, so a damaged one cannot leave new rewards
    // beside old slots.
    if (!taken || !opened) return;
    NewEventGetRecord(taken->first, taken->second);
    NewEventSlotRecord(opened->first, opened->second);
}
