/*
 * Checks how saved values are keyed, bounded and derived, mostly by writing through SaveData or
 * ServerSave and reading back through the same accessors or the raw Preferences keys. The tests
 * that touch the store open a TestProfile first, so they do not see one another's values.
 * NowDifficulty is shared state outside the profile: it picks the key and the limit that
 * StageClear uses, so the tests that change it set it to Easy before they end.
 */
#include "persistence/storage/save_data.h"

#include <gmock/gmock.h>

#include "persistence/storage/flags_json.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/storage/server_save.h"
#include "tests/support/fixtures.h"

namespace {

using namespace SaveData;

TEST(SaveData, IndexedValuesKeepTheirKeys) {
    const TestProfile profile;
    NowDifficulty = Normal;
    BestScoreRecord(12, 9);
    // Difficulty 4 puts no word into the key: the answer lands in AnswerStageSave3, while Normal
    // gave BestScoreSaveThree12. StageClear then uses the same bare key as Easy.
    NowDifficulty = Difficulty(4);
    AnswerStageRecord(3, 1);
    StageClear.Set(1);
    OnlineBattleLogRecord(-4, "x");
    OnlineIconBuyRecord(4, 86, 1);
    UserEventRewardRecord(12, 2, 1);
    DailyTsumeRecord("2024_3_5", "done");
    EXPECT_THAT(Preferences::Keys(),
                testing::UnorderedElementsAre("BestScoreSaveThree12", "AnswerStageSave3", "StageClear",
                                              "OnlineBattleLogSave-4", "OnlineIconBuySave4_86",
                                              "UserEventRewardSave_12_2", "DailyTsumeSave2024_3_5"));
    NowDifficulty = Easy;
}

TEST(SaveData, StagesOnlyRiseAndAddUpToStars) {
    const TestProfile profile;
    StageClear.Set(7);
    StageClear.Set(5);
    NowDifficulty = Normal;
    StageClear.Set(2);
    NowDifficulty = Master;  // which has no stages
    StageClear.Set(2);
    NowDifficulty = Easy;
    EXPECT_EQ(StageClear.Get(), 7);
    // Easy kept 7 because the later 5 is lower, Normal adds 2 and Master adds nothing, hence 9.
    EXPECT_EQ(StarSum(), 9);
}

TEST(SaveData, AClearedStageReadsFromNoneToTheStagesThereAre) {
    const TestProfile profile;
    Preferences::SetInt("StageClear", 99999);
    Preferences::SetInt("StageClearNormal", -5);
    EXPECT_EQ(StarSum(), StageCounts[Easy]);
    NowDifficulty = Normal;
    EXPECT_EQ(StageClear.Get(), 0);
    StageClear.Set(1);  // a damaged count no longer stands above every stage
    EXPECT_EQ(StageClear.Get(), 1);
    NowDifficulty = Easy;
}

TEST(SaveData, CountsOnlyTheFilledSlotsThatThePlayerOwns) {
    const TestProfile profile;
    for (const int slot : {0, 1, 3, 11}) UserKifuRecord(slot, "game");
    // Slots 0 and 1 count at first. The extension brings slot 3 within the limit without a new
    // write, while slot 11 still lies beyond it.
    EXPECT_EQ(UserKifuCount(), 2);
    KifuExtention.Set(KifuExtentionPlus);
    EXPECT_EQ(UserKifuCount(), 3);
}

TEST(SaveData, AbsentIdsAreNull) {
    const TestProfile profile;
    LoadRoomdIdSave();
    EXPECT_TRUE(RoomIdSave.isNull());
    GenerateId.Set("abc");
    EXPECT_EQ(Preferences::GetString("BM.User.GenerateId.Key"), "abc");
    GenerateId.Set("");
    EXPECT_TRUE(GenerateId.Get().isNull());
}

TEST(SaveData, TheRatingIsClampedAndThenReported) {
    const TestProfile profile;
    QList<int> reported;
    onlineRateWritten = [&](int rate) { reported.append(rate); };
    OnlineRate.Set(-40);
    OnlineRate.Set(9000);
    OnlineRateTakeover.Set(3000);
    // The callback holds a reference to the local list, so it must be emptied before the list goes
    // out of scope.
    onlineRateWritten = {};
    // Three writes give two reports, since a takeover changes the same rate without calling back.
    EXPECT_EQ(reported, QList({0, 2800}));
    EXPECT_EQ(OnlineRate.Get(), 2800);
    OnlineRateTakeover.Set(-7);
    EXPECT_EQ(OnlineRate.Get(), 0);
}

TEST(SaveData, TheBattleLogHoldsTheLastTenResults) {
    const TestProfile profile;
    EXPECT_EQ(OnlineBattleLog.Get(), ",,,,,,,,,,");
    for (const char* entry : {"5_3", "3_0", "2_3"}) OnlineBattleLog.Set(entry);
    EXPECT_EQ(OnlineBattleLog.Get(), ",,,,,,,5_3,3_0,2_3,");
    EXPECT_EQ(OnlineDisconnectCountNow(), 2);
    for (int game = 0; game < 8; ++game) OnlineBattleLog.Set("1_1");
    EXPECT_TRUE(OnlineBattleLog.Get().startsWith("3_0,2_3,1_1,"));
    // Eleven results have gone in, so 5_3 has dropped out. It was one of the two counted as
    // disconnects.
    EXPECT_EQ(OnlineDisconnectCountNow(), 1);
}

TEST(SaveData, TheFavouriteOpeningIsTheEarliestRowOfTheMostUsed) {
    const TestProfile profile;
    EXPECT_EQ(SenkeiBest(), 0);
    SenkeiCountSaveRecord(201, 2);
    SenkeiCountSaveRecord(202, 4);
    SenkeiCountSaveRecord(5, 4);
    // 202 and 5 tie at 4 uses. The row's place in the table decides, not the smaller id.
    EXPECT_EQ(SenkeiBest(), 202);
}

TEST(SaveData, EachSexKeepsItsAvatar) {
    const TestProfile profile;
    OnlineIcon.Set("his");
    OnlineIconSexType.Set(2);
    OnlineIcon.Set("hers");
    EXPECT_EQ(OnlineIconMale.Get() + OnlineIconFemale.Get(), "hishers");

    const QString flags = R"({"category":4,"categoryID":[0,1]})";
    EXPECT_EQ(OnlineIconBuyJson::FromJSON(flags)->ToJSON(), flags);
    EXPECT_FALSE(OnlineIconBuyJson::FromJSON("{"));
}

TEST(ServerSave, TagsNeedTheSwitchAndANewEnoughGame) {
    const TestProfile profile;
    EXPECT_TRUE(ServerSave::IsOnlineTagUse());
    for (const auto& [version, usable] : {std::pair("99.0", false), {"five", false}, {"", true}}) {
        ServerSave::OnlineTagEnableVersion.Set(version);
        EXPECT_EQ(ServerSave::IsOnlineTagUse(), usable) << version;
    }
    // The last version in the loop left tags usable, so only the switch can turn them off here.
    ServerSave::OnlineTagUse.Set(0);
    EXPECT_FALSE(ServerSave::IsOnlineTagUse());
}

TEST(MyPageData, RanksTimesAndRefusedNames) {
    for (const auto& [rate, name] : {std::pair(100, "25級"),
                                     {299, "25級"},
                                     {1449, "2級"},
                                     {1499, "1級"},
                                     {1500, "初段"},
                                     {1600, "ニ段"},
                                     {2800, "九段"}}) {
        EXPECT_EQ(MyPageData::RankAt(MyPageData::RateToRankIndex(rate)).rankString, name) << rate;
    }
    // An index past the last rank gives the top rank instead of reading outside the table.
    EXPECT_EQ(MyPageData::RankAt(99).Name(2), "9Dan");
    EXPECT_EQ(MyPageData::HandicapTimeGet(3).down, 37);
    for (const int outside : {-1, 12}) EXPECT_EQ(MyPageData::HandicapTimeGet(outside).up, 30);
    for (const QChar refused : QString(",#$'\"=%><"))
        EXPECT_TRUE(MyPageData::CheckNGWord("a" + QString(refused)));
    EXPECT_FALSE(MyPageData::CheckNGWord("松風_Ann 2"));
}

}  // namespace
