/*
 * Implements the save data that needs more than a plain preference: keys chosen by difficulty,
 * values mirrored in memory, and arithmetic on balances. NowDifficulty is shared state that
 * selects which entries the stage functions use, so it must be set before they are called. Most
 * writes here only reach the preference store; recording the room id and a higher cleared stage
 * also flush it.
 */
#include "persistence/storage/save_data.h"

namespace {

constexpr char GenerateIdKey[] = "BM.User.GenerateId.Key";
constexpr char kUserNameKey[] = "RankingUserNameSave";
constexpr char kRoomIdKey[] = "Room.RoomIdSaveKey.";
constexpr std::array kDifficultyWords{"One", "Three", "Five", "Seven"};

// NowDifficulty is used as an array index, so each lookup by it checks this first. The tables
// below must keep the order Easy, Normal, Hard, Master.
bool KnowsDifficulty() {
    return SaveData::NowDifficulty >= SaveData::Easy && SaveData::NowDifficulty <= SaveData::Master;
}

using StageFamily = RangedFamily<int, int>;
// By difficulty.
const StageFamily kBestScores[] = {{"BestScoreSaveOne", 0, SaveData::kBestTime, OutOfRange::Default},
                                   {"BestScoreSaveThree", 0, SaveData::kBestTime, OutOfRange::Default},
                                   {"BestScoreSaveFive", 0, SaveData::kBestTime, OutOfRange::Default},
                                   {"BestScoreSaveSeven", 0, SaveData::kBestTime, OutOfRange::Default}};
// An answer paid for is marked 1; any other number is no answer.
const StageFamily kAnswerStages[] = {{"AnswerStageSaveOne", 0, SaveData::kSwitch, OutOfRange::Low},
                                     {"AnswerStageSaveThree", 0, SaveData::kSwitch, OutOfRange::Low},
                                     {"AnswerStageSaveFive", 0, SaveData::kSwitch, OutOfRange::Low},
                                     {"AnswerStageSaveSeven", 0, SaveData::kSwitch, OutOfRange::Low}};
// Without a known difficulty the keys lack its word.
const StageFamily kBestScoreUnknown{"BestScoreSave", 0, SaveData::kBestTime, OutOfRange::Default};
const StageFamily kAnswerStageUnknown{"AnswerStageSave", 0, SaveData::kSwitch, OutOfRange::Low};

// The family fixes the key's word and the range, and At adds the stage. The difficulty is read at
// each call, so the same stage number leads to another entry once NowDifficulty changes.
RangedPreference<int> BestScore(int stage) {
    return (KnowsDifficulty() ? kBestScores[SaveData::NowDifficulty] : kBestScoreUnknown).At(stage);
}
RangedPreference<int> AnswerStage(int stage) {
    return (KnowsDifficulty() ? kAnswerStages[SaveData::NowDifficulty] : kAnswerStageUnknown).At(stage);
}

}  // namespace

constexpr ComputedPreference<QString> SaveData::GenerateId = StoredIdentity<GenerateIdKey>();

constexpr ComputedPreference<QString> SaveData::UserName{
    [] { return UserNameSub = Preferences::GetString(kUserNameKey); },
    [](const QString& name) { Preferences::SetString(kUserNameKey, UserNameSub = name); }};

void SaveData::LoadRoomdIdSave() { RoomIdSave = Preferences::GetString(kRoomIdKey, QString()); }

void SaveData::RecordRoomdIdSave() {
    Preferences::SetString(kRoomIdKey, RoomIdSave);
    (void)Preferences::Flush();  // a mark: a rated game in play is committed as well
}

const BoundedPreference& SaveData::StageClearOf(Difficulty difficulty) {
    static const std::array<const BoundedPreference*, 4> keys{&StageClearEasy, &StageClearNormal,
                                                              &StageClearHard, &StageClearMaster};
    // An unknown difficulty falls back to Easy here, while BestScore and AnswerStage use keys
    // without a word and DifficultString gives an empty text.
    return *keys[difficulty >= Easy && difficulty <= Master ? difficulty : Easy];
}

QString SaveData::KeyString() { return StageClearOf(NowDifficulty).key; }
QString SaveData::DifficultString() { return KnowsDifficulty() ? kDifficultyWords[NowDifficulty] : ""; }

constexpr ComputedPreference<int> SaveData::StageClear{
    [] { return StageClearOf(NowDifficulty).Get(); },
    [](const int& stage) {
        const BoundedPreference& cleared = StageClearOf(NowDifficulty);
        // Clearing an old stage again must not lower the progress: with 12 stored, writing 5 or 12
        // does nothing and 13 is stored.
        if (stage <= cleared.Get()) return;
        cleared.Set(stage);
        (void)Preferences::Flush();  // a clear is committed by its caller, which holds this back
    }};

// Goes through all four difficulties whatever NowDifficulty is. Each stage counts one star at
// present, so 10 easy and 5 normal stages give 15.
int SaveData::StarSum() {
    int stars = 0;
    for (const Difficulty difficulty : {Easy, Normal, Hard, Master})
        stars += StageClearOf(difficulty).Get() * DifficultGetStarArray[difficulty];
    return stars;
}

int SaveData::BestScoreLoad(int stage) { return BestScore(stage).Get(); }
void SaveData::BestScoreRecord(int stage, int seconds) { BestScore(stage).Set(seconds); }
int SaveData::AnswerStageLoad(int stage) { return AnswerStage(stage).Get(); }
void SaveData::AnswerStageRecord(int stage, int shown) { AnswerStage(stage).Set(shown); }

// The extension is clamped again here, so the result stays between 10 and 100 slots; an extension
// of 20 gives 30.
int SaveData::UserKifuMax() { return UserKifuMaxFix + std::clamp(KifuExtention.Get(), 0, KifuExtentionMax); }

int SaveData::UserKifuCount() {
    int count = 0;
    // Looks only at slots up to the present maximum, so a record stored above it is not counted.
    for (int slot = UserKifuMax(); slot >= 1; --slot) count += !UserKifuLoad(slot).isEmpty();
    return count;
}

void SaveData::Credit(const BoundedPreference& balance, int amount) {
    // The sum is made in 64 bits and capped before it is narrowed: 2,000,000,000 plus
    // 2,000,000,000 is passed on as 2,147,483,647. An amount of -5 adds 0.
    const qint64 total = qint64{balance.Get()} + std::max(amount, 0);
    balance.Set(static_cast<int>(std::min<qint64>(total, std::numeric_limits<int>::max())));
}

bool SaveData::Spend(const BoundedPreference& balance, int price) {
    const int had = balance.Get(), taken = std::max(price, 0);
    // Nothing is written when the balance is too low: 30 against a price of 50 stays 30 and gives
    // false. A price of 30 leaves 0, and a price of -10 takes 0 and still gives true.
    if (had < taken) return false;
    balance.Set(had - taken);
    return true;
}
