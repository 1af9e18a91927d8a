#include "takeover/snapshot_fields.h"

#include <QJsonArray>
#include <cmath>

#include "app/shell/shogi_singleton.h"
#include "persistence/storage/my_page_data.h"
#include "tables/online_master.h"
#include "tables/senkei_data.h"
#include "takeover/snapshot_parts.h"

using namespace SaveData;
using namespace Snapshot;

namespace {

constexpr int kRookFiles = HishaSuziType::Other + 1;
constexpr int kPieceCodes = 16;
constexpr char kBoxRewards[] = "NewEventGet";
constexpr char kBoxSlots[] = "NewEventSlot";

// Nothing for a value that is not of the type, or that no int holds.
template <typename T>
std::optional<T> Read(const QJsonValue& value) {
    if constexpr (std::is_same_v<T, QString>) {
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, float>) {
        return value.isDouble() ? std::optional(static_cast<float>(value.toDouble())) : std::nullopt;
    } else if constexpr (std::is_same_v<T, int>) {
        const double number = value.toDouble(0.5);
        const bool whole = value.isDouble() && std::trunc(number) == number &&
                           number >= std::numeric_limits<int>::min() &&
                           number <= std::numeric_limits<int>::max();
        return whole ? std::optional(static_cast<int>(number)) : std::nullopt;
    } else {
        if (!value.isArray()) return std::nullopt;
        // An element that does not read is empty, or 0, and the steps that apply the list pass over it.
        T list;
        for (const QJsonValue element : value.toArray())
            list.append(Read<typename T::value_type>(element).value_or(typename T::value_type()));
        return list;
    }
}

// The values that the game gives a number.
struct Bounds {
    int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();

    int operator()(int value) const { return std::clamp(value, lowest, highest); }
};
constexpr Bounds kAny;
constexpr Bounds kCounted{0};

QJsonValue Write(const auto& value) { return value; }

template <typename T>
QJsonValue Write(const QList<T>& list) {
    QJsonArray array;
    for (const T& element : list) array.append(element);
    return array;
}

// Whether a member that does not read is taken from the device's own capture.
enum class Fallback { Own, Nothing };

SnapshotField Field(const char* name, auto capture, auto apply, Fallback fallback = Fallback::Own) {
    using Value = decltype(capture());
    return {name, [capture] { return Write(capture()); },
            [=](const QJsonObject& snapshot, const QJsonObject& own) {
                if (const auto value = Read<Value>(snapshot[name])) return apply(*value);
                if (fallback == Fallback::Nothing) return apply(Value());
                if (const auto value = Read<Value>(own[name])) apply(*value);
            }};
}

template <typename Preference>
SnapshotField Stored(const char* name, const Preference& preference, Bounds bounds = kAny) {
    return Field(
        name, [&preference] { return preference.Get(); },
        [&preference, bounds](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
                preference.Set(bounds(value));
            } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
                preference.Set(std::max(value, 0.0f));
            } else {
                preference.Set(value);
            }
        });
}

// A member that is always empty, and stands only because the format has it.
template <typename T>
SnapshotField Blank(const char* name) {
    return {name, [] { return T(); }, nullptr};
}

// The `count` numbers of a family of preferences, from the index `first`.
SnapshotField Numbers(const char* name, int count, auto load, auto record, int first = 0,
                      Bounds bounds = kCounted) {
    const auto capture = [=] {
        QList<int> numbers;
        for (int index = 0; index < count; ++index) numbers.append(load(first + index));
        return numbers;
    };
    const auto apply = [=](const QList<int>& numbers) {
        for (int index = 0; index < std::min<qsizetype>(count, numbers.size()); ++index) {
            record(first + index, bounds(numbers[index]));
        }
    };
    return Field(name, capture, apply);
}

SnapshotField ByOpening(const char* name, auto load, auto record) {
    return Numbers(name, SenkeiData::LargestId() + 1, load, [record](int id, int count) {
        if (SenkeiData::Find(id)) record(id, count);
    });
}

SnapshotField Answers(const char* name, Difficulty difficulty) {
    return Field(name, std::bind_front(AnswerStageSave, difficulty),
                 std::bind_front(AnswerStageApply, difficulty));
}

SnapshotField Cleared(const char* name, Difficulty difficulty) {
    return Field(name, std::bind_front(StageClearSave, difficulty),
                 std::bind_front(StageClearApply, difficulty));
}

void ApplyEventBox(const QJsonObject& snapshot, const QJsonObject& /*own*/) {
    EventBoxesApply(snapshot[kBoxRewards].toString(), snapshot[kBoxSlots].toString());
}

}  // namespace

#define SAME(name) Stored(#name, SaveData::name)
#define COUNT(name) Stored(#name, SaveData::name, kCounted)
// A switch reads a number outside 0 and 1 as its own declaration says.
#define SWITCH(name) Stored(#name, SaveData::name)

const std::vector<SnapshotField>& SnapshotFields() {
    const Bounds rank{0, MyPageData::RankMaster().back().index}, rate{0, OnlineMaster::MaxRate};
    const Bounds level{0, ShogiSingleton::CpuLevelMax - 1};
    // clang-format off
    static const std::vector<SnapshotField> fields{
        SAME(GenerateId), SAME(OldGenerateId), SAME(UserName),
        COUNT(HitHaveKey), COUNT(RandomBestScore), COUNT(RankingCheck), COUNT(Diamond), COUNT(Sakin),
        Stored("KifuExtention", KifuExtention, {0, KifuExtentionMax}),
        Answers("AnswerStageEasy", Easy), Answers("AnswerStageNormal", Normal), Answers("AnswerStageHard", Hard),
        COUNT(DivineWatchLimit), SAME(DivineTime), SWITCH(NoticeDivine), SWITCH(NoticeReturn),
        SWITCH(NoticeOnlineRestore), Stored("HintOnePlay", HintOnePlay, {-1}), COUNT(PriceHint), COUNT(SaleHint),
        Stored("OnlineRank", OnlineRank, rank), // The rating as it reads, written back as it came.
        Field("OnlineRate", OnlineRate.Get, [rate](int value) { OnlineRateTakeover.Set(rate(value)); }),
        COUNT(OnlineCountAll),
        Field("OnlineCountWin", OnlineWins, [](int wins) { OnlineCountWin.Set(wins); }), COUNT(OnlineWinConsective), SAME(OnlineTactics),
        Field("OnlineBattleLog", OnlineBattleLog.Get, OnlineBattleLogApply),
        SAME(OnlineIcon), SAME(OnlineInformation),
        SAME(OnlineServerVersion), SAME(OnlineMaintenance), SAME(OnlineWaintingLevel), SAME(OnlineBannarActive),
        SWITCH(OnlineInductionUsedFlg), SAME(NewAppRateJudge), COUNT(ResultInterstitialPlayCount),
        SAME(LoginBonusGetDate), COUNT(ContinuousLogin), COUNT(TotalLogin), SAME(FirstLoginAction),
        COUNT(ContinuousLoginSub),
        COUNT(AppRateFlg), COUNT(AppRateCount), COUNT(FirstAppRateFlg), COUNT(SecondAppRateFlg),
        COUNT(SecondAppRateCount), SAME(LanguageKey),
        SAME(KomaLanguageKey),
        Cleared("StageClearEasy", Easy), Cleared("StageClearNormal", Normal), Cleared("StageClearHard", Hard),
        COUNT(StageSelectTutorial), COUNT(battleTypeOriginal), COUNT(senteTypeOriginal),
        Stored("cpuLevelOriginal", cpuLevelOriginal, level),
        SAME(firstPlayerGS), SAME(laterPlayerGS), SAME(hintAILevelGS), SAME(kentouAILevelGS),
        SAME(kaisetsuAILevelGS), SWITCH(movesMarkGS), SWITCH(notSleepGS), SWITCH(outeLinePrintGS),
        SAME(goAbleMarkGS), SWITCH(soundBGMGS), SWITCH(soundKomaGS), COUNT(moveSpeedGS), SWITCH(situationGageGS),
        Field("RecordGame", RecordDataSave, RecordDataApply),
        Field("TaikyokuLogString", TaikyokuLogDataSave, TaikyokuLogDataApply),
        COUNT(OnlineDisconnectCountAll), SWITCH(OnlineDisconnectLock), SAME(OnlineDisconnectUnLockDate),
        COUNT(TitleAppRateCount),
        Field("SetUpSelection", [] { return SetUpSelection; }, [](int value) { SetUpSelection = value; }),
        COUNT(SetUpGameMode), COUNT(OnlineTotleCount), COUNT(OnlineBestWinConsective),
        Stored("OnlineBestRate", OnlineBestRate, rate),
        Numbers("OnlineHishaSuzi", kRookFiles, OnlineHishaSuziLoad, OnlineHishaSuziRecord),
        Numbers("OnlineKomaUseCount", kPieceCodes, OnlineKomaUseCountLoad, OnlineKomaUseCountRecord),
        COUNT(OnlineTotleKomaUseCount), COUNT(OnlineWinConsectiveTotleTe), COUNT(OnlineTotleTe),
        SAME(OnlineTotleThinkTime), COUNT(OnlineTotleOute), COUNT(OnlineTotleEnemyOute),
        SAME(OnlineIconSexType), SAME(OnlineIconMale), SAME(OnlineIconFemale),
        Field("OnlineIconBuy", OnlineIconBuySave, OnlineIconBuyApply),
        ByOpening("SenkeiCount", SenkeiCountLoad, SenkeiCountSaveRecord),
        ByOpening("SenkeiWinCount", SenkeiWinCountLoad, SenkeiWinCountSaveRecord),
        SAME(SenkeiIDBest),
        // The device's own history ends in its own id, which applying adds anyway.
        Field("GenerateIdHistory", GenerateIdHistorySave, GenerateIdHistoryApply, Fallback::Nothing),
        Field("UserEventReward", UserEventSave, UserEventApply),
        Numbers("UserEventDescriptionShow", LargestEventId(), UserEventDescriptionShowLoad,
                UserEventDescriptionShowRecord, 1, kAny),
        COUNT(Densho), COUNT(OnlineRankingMonthlyScore), COUNT(OnlineRankingDailyScore),
        SAME(OnlineRankingMonthlyDateTime), SAME(OnlineRankingDailyDateTime), COUNT(OnlinePlayIdCount),
        Blank<int>("TagSaveCount"), Blank<QString>("OnlineTagNewLog"), Blank<QString>("OnlineTagLikeLog"),
        Blank<QString>("OnlineTagNGLog"),
        SAME(TeaiSetting),
        {kBoxRewards, [] { return EventBoxSave(NewEventGetLoad); }, ApplyEventBox},
        {kBoxSlots, [] { return EventBoxSave(NewEventSlotLoad); }, nullptr},
        Stored("BegConf1", BegConf1Target), Stored("BegConf2", BegConf2MoveArrow), SAME(BGConf),
    };
    // clang-format on
    return fields;
}
