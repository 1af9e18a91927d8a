#include "persistence/storage/save_data.h"

namespace {

constexpr char GenerateIdKey[] = "BM.User.GenerateId.Key";
constexpr char kUserNameKey[] = "RankingUserNameSave";
constexpr char kRoomIdKey[] = "Room.RoomIdSaveKey.";

// By difficulty.
constexpr std::array kStageClearKeys{"StageClear", "StageClearNormal", "StageClearHard", "StageClearMaster"};
constexpr std::array kDifficultyWords{"One", "Three", "Five", "Seven"};

bool KnowsDifficulty() {
    return SaveData::NowDifficulty >= SaveData::Easy && SaveData::NowDifficulty <= SaveData::Master;
}

Preference<int> OfStage(const char* prefix, int stage) {
    return {prefix + SaveData::DifficultString() + QString::number(stage)};
}
Preference<int> BestScore(int stage) { return OfStage("BestScoreSave", stage); }
Preference<int> AnswerStage(int stage) { return OfStage("AnswerStageSave", stage); }

}  // namespace

constexpr ComputedPreference<QString> SaveData::GenerateId = StoredIdentity<GenerateIdKey>();

constexpr ComputedPreference<QString> SaveData::UserName{
    [] { return UserNameSub = Preferences::GetString(kUserNameKey); },
    [](const QString& name) { Preferences::SetString(kUserNameKey, UserNameSub = name); }};

void SaveData::LoadRoomdIdSave() { RoomIdSave = Preferences::GetString(kRoomIdKey, QString()); }

void SaveData::RecordRoomdIdSave() {
    Preferences::SetString(kRoomIdKey, RoomIdSave);
    Preferences::Flush();
}

QString SaveData::KeyString() { return kStageClearKeys[KnowsDifficulty() ? NowDifficulty : Easy]; }
QString SaveData::DifficultString() { return KnowsDifficulty() ? kDifficultyWords[NowDifficulty] : ""; }

constexpr ComputedPreference<int> SaveData::StageClear{[] { return Preferences::GetInt(KeyString()); },
                                                       [](const int& stage) {
                                                           if (stage <= Preferences::GetInt(KeyString()))
                                                               return;
                                                           Preferences::SetInt(KeyString(), stage);
                                                           Preferences::Flush();
                                                       }};

int SaveData::StarSum(std::span<const int> stagesOf) {
    int stars = 0;
    for (const Difficulty difficulty : {Easy, Normal, Hard, Master}) {
        const int stages = difficulty < std::ssize(stagesOf) ? stagesOf[difficulty] : 0;
        stars += std::clamp(Preferences::GetInt(kStageClearKeys[difficulty]), 0, stages) *
                 DifficultGetStarArray[difficulty];
    }
    return stars;
}

int SaveData::BestScoreLoad(int stage) { return BestScore(stage).Get(); }
void SaveData::BestScoreRecord(int stage, int seconds) { BestScore(stage).Set(seconds); }
int SaveData::AnswerStageLoad(int stage) { return AnswerStage(stage).Get(); }
void SaveData::AnswerStageRecord(int stage, int shown) { AnswerStage(stage).Set(shown); }

int SaveData::UserKifuMax() { return UserKifuMaxFix + std::clamp(KifuExtention.Get(), 0, KifuExtentionMax); }

int SaveData::UserKifuCount() {
    int count = 0;
    for (int slot = UserKifuMax(); slot >= 1; --slot) count += !UserKifuLoad(slot).isEmpty();
    return count;
}

void SaveData::Credit(const Preference<int>& balance, int amount) {
    const qint64 total = qint64{balance.Get()} + std::max(amount, 0);
    balance.Set(static_cast<int>(std::min<qint64>(total, std::numeric_limits<int>::max())));
}
