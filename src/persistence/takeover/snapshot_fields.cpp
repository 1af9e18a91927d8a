/*
 * Builds the table that ties each member of a snapshot to a function that captures its JSON value
 * and, for those that are restored, one that applies it. Small builders cover the recurring kinds,
 * such as a single preference, a numbered family or a member for each difficulty. They meet in
 * Field, which sends values through Write and Read. The functions look up the preferences when
 * they are called, not when the table is built.
 */
#include "persistence/takeover/snapshot_fields.h"

#include <QJsonArray>

#include "persistence/takeover/snapshot_parts.h"
#include "tables/senkei_data.h"

using namespace SaveData;
using namespace Snapshot;

namespace {

// Counts the indexes from 0 to Other, with Other included.
constexpr int kRookFiles = HishaSuziType::Other + 1;
constexpr int kPieceCodes = 16;
// The table and ApplyEventBox must use the same two names, so they are constants.
constexpr char kBoxRewards[] = "NewEventGet";
constexpr char kBoxSlots[] = "NewEventSlot";

// A member that is missing or of another type does not fail: a number then reads as 0 and a list
// as empty.
template <typename T>
T Read(const QJsonValue& value) {
    if constexpr (std::is_same_v<T, QString>) {
        return value.toString("");
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<float>(value.toDouble());
    } else if constexpr (std::is_same_v<T, int>) {
        // toInt gives 0 for a number with a fraction as well, so 12.5 reads as 0, not 12.
        return value.toInt();
    } else {
        T list;
        // Each element is read by the list's own element type, so a bad one becomes that type's
        // default and the others keep their places.
        for (const QJsonValue element : value.toArray()) list.append(Read<typename T::value_type>(element));
        return list;
    }
}

QJsonValue Write(const auto& value) { return value; }

// Lists need their own overload, since a QJsonValue takes a QJsonArray but not a QList. It is the
// more specialised of the two, so a list is sent here.
template <typename T>
QJsonValue Write(const QList<T>& list) {
    QJsonArray array;
    for (const T& element : list) array.append(element);
    return array;
}

// The type that `capture` returns also decides how the member is read back, so changing a getter's
// type changes the reading too. The lambda keeps only the pointer `name`, so the text must live as
// long as the table, as a literal does.
SnapshotField Field(const char* name, auto capture, auto apply) {
    return {name, [capture] { return Write(capture()); },
            [name, apply](const QJsonObject& snapshot) { apply(Read<decltype(capture())>(snapshot[name])); }};
}

// Holds the preference by reference, so it must outlive the table; a temporary passed here would
// dangle.
SnapshotField Stored(const char* name, const auto& preference) {
    return Field(
        name, [&preference] { return preference.Get(); },
        [&preference](const auto& value) { preference.Set(value); });
}

// A member that is always empty, and stands only because the format has it.
template <typename T>
SnapshotField Blank(const char* name) {
    // T only picks the kind of JSON value, such as 0 for int. There is no function to apply it.
    return {name, [] { return T(); }, nullptr};
}

// The `count` numbers of a family of preferences, from the index `first`.
SnapshotField Numbers(const char* name, int count, auto load, auto record, int first = 0) {
    // The lambdas copy what they use, because they run long after this call. An element's place is
    // its index less `first`: for UserEventDescriptionShow, which starts at 1, element 0 belongs
    // to event 1.
    const auto capture = [=] {
        QList<int> numbers;
        for (int index = 0; index < count; ++index) numbers.append(load(first + index));
        return numbers;
    };
    const auto apply = [=](const QList<int>& numbers) {
        // The shorter length wins. For a count of 16, a list of 12 sets the first 12 and leaves
        // the other four as they were, and a list of 20 has its last four ignored.
        for (int index = 0; index < std::min<qsizetype>(count, numbers.size()); ++index) {
            record(first + index, numbers[index]);
        }
    };
    return Field(name, capture, apply);
}

// The place in the list is the opening's id, so a largest id of 50 makes 51 elements, id 0
// included.
SnapshotField ByOpening(const char* name, auto load, auto record) {
    return Numbers(name, SenkeiData::LargestId() + 1, load, [record](int id, int count) {
        // An id without an opening has a place only to keep the later ids in line, so its number
        // is not recorded.
        if (SenkeiData::Find(id)) record(id, count);
    });
}

// Binding the difficulty lets one pair of functions serve three members, and gives Field the
// capture without arguments that it calls.
SnapshotField Answers(const char* name, Difficulty difficulty) {
    return Field(name, std::bind_front(AnswerStageSave, difficulty),
                 std::bind_front(AnswerStageApply, difficulty));
}

SnapshotField Cleared(const char* name, Difficulty difficulty) {
    return Field(name, std::bind_front(StageClearSave, difficulty),
                 std::bind_front(StageClearApply, difficulty));
}

// Takes the whole snapshot because rewards and slots are applied together in one call. The table
// therefore gives this function to the rewards and none to the slots.
void ApplyEventBox(const QJsonObject& snapshot) {
    EventBoxesApply(snapshot[kBoxRewards].toString(), snapshot[kBoxSlots].toString());
}

}  // namespace

// The variable's name becomes the member's name, so renaming the variable changes the snapshot's
// format. Where the two must differ, Stored is called with its own text, as for
// OnlineRateTakeover.
#define SAME(name) Stored(#name, SaveData::name)

// The table is built at the first call and kept. LargestId and LargestEventId are asked then, and
// the lengths they give stay fixed afterwards, so their data must be ready before that call.
const std::vector<SnapshotField>& SnapshotFields() {
    // clang-format off
    static const std::vector<SnapshotField> fields{
        SAME(GenerateId), SAME(OldGenerateId), SAME(UserName),
        SAME(HitHaveKey), SAME(RandomBestScore), SAME(RankingCheck), SAME(Diamond), SAME(Sakin),
        SAME(KifuExtention),
        Answers("AnswerStageEasy", Easy), Answers("AnswerStageNormal", Normal), Answers("AnswerStageHard", Hard),
        SAME(DivineWatchLimit), SAME(DivineTime), SAME(NoticeDivine), SAME(NoticeReturn),
        SAME(NoticeOnlineRestore), SAME(HintOnePlay), SAME(PriceHint), SAME(SaleHint),
        SAME(OnlineRank), Stored("OnlineRate", OnlineRateTakeover),
        SAME(OnlineCountAll), SAME(OnlineCountWin), SAME(OnlineWinConsective), SAME(OnlineTactics),
        Field("OnlineBattleLog", OnlineBattleLog.Get, OnlineBattleLogApply),
        SAME(OnlineIcon), SAME(OnlineInformation),
        SAME(OnlineServerVersion), SAME(OnlineMaintenance), SAME(OnlineWaintingLevel), SAME(OnlineBannarActive),
        SAME(OnlineInductionUsedFlg), SAME(NewAppRateJudge), SAME(ResultInterstitialPlayCount),
        SAME(LoginBonusGetDate), SAME(ContinuousLogin), SAME(TotalLogin), SAME(FirstLoginAction),
        SAME(ContinuousLoginSub),
        SAME(AppRateFlg), SAME(AppRateCount), SAME(FirstAppRateFlg), SAME(SecondAppRateFlg),
        SAME(SecondAppRateCount), SAME(LanguageKey), SAME(KomaLanguageKey),
        Cleared("StageClearEasy", Easy), Cleared("StageClearNormal", Normal), Cleared("StageClearHard", Hard),
        SAME(StageSelectTutorial), SAME(battleTypeOriginal), SAME(senteTypeOriginal), SAME(cpuLevelOriginal),
        SAME(firstPlayerGS), SAME(laterPlayerGS), SAME(hintAILevelGS), SAME(kentouAILevelGS),
        SAME(kaisetsuAILevelGS), SAME(movesMarkGS), SAME(notSleepGS), SAME(outeLinePrintGS), SAME(goAbleMarkGS),
        SAME(soundBGMGS), SAME(soundKomaGS), SAME(moveSpeedGS), SAME(situationGageGS),
        Field("RecordGame", RecordDataSave, RecordDataApply),
        Field("TaikyokuLogString", TaikyokuLogDataSave, TaikyokuLogDataApply),
        SAME(OnlineDisconnectCountAll), SAME(OnlineDisconnectLock), SAME(OnlineDisconnectUnLockDate),
        SAME(TitleAppRateCount),
        Field("SetUpSelection", [] { return SetUpSelection; }, [](int value) { SetUpSelection = value; }),
        SAME(SetUpGameMode), SAME(OnlineTotleCount), SAME(OnlineBestWinConsective), SAME(OnlineBestRate),
        Numbers("OnlineHishaSuzi", kRookFiles, OnlineHishaSuziLoad, OnlineHishaSuziRecord),
        Numbers("OnlineKomaUseCount", kPieceCodes, OnlineKomaUseCountLoad, OnlineKomaUseCountRecord),
        SAME(OnlineTotleKomaUseCount), SAME(OnlineWinConsectiveTotleTe), SAME(OnlineTotleTe),
        SAME(OnlineTotleThinkTime), SAME(OnlineTotleOute), SAME(OnlineTotleEnemyOute),
        SAME(OnlineIconSexType), SAME(OnlineIconMale), SAME(OnlineIconFemale),
        Field("OnlineIconBuy", OnlineIconBuySave, OnlineIconBuyApply),
        ByOpening("SenkeiCount", SenkeiCountLoad, SenkeiCountSaveRecord),
        ByOpening("SenkeiWinCount", SenkeiWinCountLoad, SenkeiWinCountSaveRecord),
        SAME(SenkeiIDBest),
        Field("GenerateIdHistory", GenerateIdHistorySave, GenerateIdHistoryApply),
        Field("UserEventReward", UserEventSave, UserEventApply),
        Numbers("UserEventDescriptionShow", LargestEventId(), UserEventDescriptionShowLoad,
                UserEventDescriptionShowRecord, 1),
        SAME(Densho), SAME(OnlineRankingMonthlyScore), SAME(OnlineRankingDailyScore),
        SAME(OnlineRankingMonthlyDateTime), SAME(OnlineRankingDailyDateTime), SAME(OnlinePlayIdCount),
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
