/*
 * Checks the text backup of a player's preferences, from capture to restore. Some tests empty the
 * store and load the text straight into it, while others go through UsedTakeover::Restore over
 * data that the device already holds. What arrived is then read back value by value, or by
 * counting the keys in the store. Stage records depend on the global NowDifficulty, so it must be
 * set before they are written or read.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "app/l10n/language.h"
#include "app/shell/shogi_singleton.h"
#include "kifu/store/record_data_json.h"
#include "kifu/store/taikyoku_log.h"
#include "persistence/storage/flags_json.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/webapi/game_history_api.h"
#include "tables/avatar_master.h"
#include "tables/online_master.h"
#include "takeover/snapshot_parts.h"
#include "takeover/used_takeover.h"
#include "takeover/user_save_data.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_server.h"

using namespace SaveData;

namespace {

QString Captured() { return UsedUserSaveData::Instance().CurrentText(); }

void Apply(const QString& text, const QString& formerId = {}) {
    // Emptying the store first means that whatever is read later came from the text. The former id
    // is set after that, or it would be wiped too.
    Preferences::DeleteAll();
    OldSaveDataGenerateId.Set(formerId);
    BM::UserSaveData::FromJSON(text).value().Load();
}

TEST(Snapshot, CarriesProgressToAnEmptyStore) {
    const TestProfile profile;
    GenerateId.Set("a");
    UserName.Set("葵 \"1\"");
    OnlineTotleThinkTime.Set(12.3f);
    OnlineIconSexType.Set(2);
    OnlineIconMale.Set("male");
    OnlineIconFemale.Set("female");
    OnlineIconBuyRecord(4, 3, 1);
    OnlineBattleLog.Set("3_0");
    OnlineBattleLog.Set("5_1");
    SenkeiCountSaveRecord(201, 4);
    UserEventRewardRecord(7, 2, 1);
    UserEventDescriptionShowRecord(7, 1);
    NewEventGetRecord(12, "1,2,");
    NewEventSlotRecord(12, "3,4,");
    UserKifuRecord(1, "a saved game");
    // The stage records that follow belong to Normal. The switch to Hard further down leaves a
    // different current difficulty for the backup to carry.
    NowDifficulty = Normal;
    StageClear.Set(12);
    BestScoreRecord(12, 7);
    for (const int stage : {3, 13, 14}) AnswerStageRecord(stage, 1);
    NowDifficulty = Hard;
    TakeoverRecordGameRecord(3, RecordDataJson{.level = 3, .win = 10}.ToJSON());
    for (int game = 0; game < 8; ++game) TaikyokuLog::SetKyokumenLogData({{2026, 4, 1}, 3, 0, game % 2});

    const QString text = Captured();
    EXPECT_TRUE(text.startsWith(R"({"GenerateId":"a","OldGenerateId":"","UserName":)"));
    // With 12 stages cleared, the answer mark on stage 13 is carried and the one on 14 is left
    // out.
    EXPECT_TRUE(text.contains(R"("AnswerStageNormal":"3,13,")"));
    EXPECT_TRUE(text.contains(R"("TagSaveCount":0,"OnlineTagNewLog":"",)"));
    EXPECT_TRUE(text.contains(R"("NewEventGet":"12~1,2,")"));

    Apply(text, "b");
    EXPECT_EQ(NowDifficulty, Hard);
    // A second capture must equal the first but for the former id, which has joined the history of
    // ids.
    EXPECT_EQ(Captured(), QString(text).replace("a_0,", "a_0,b_0,"));
    // Eight games were logged and six come back as a log. The other two, a win and a loss, are
    // added to the record: 10 + 1 wins and 0 + 1 losses.
    EXPECT_EQ(TakeoverRecordGameLoad(3), (RecordDataJson{3, 11, 1, 0}.ToJSON()));
    EXPECT_EQ(TaikyokuLog::GetKyokumenLogData().size(), 6);
    // OnlineIcon was never set above: the restore fills it with the icon that belongs to type 2,
    // the female one.
    EXPECT_EQ(OnlineIconMale.Get() + OnlineIcon.Get(), "malefemale");
    EXPECT_EQ(OnlineTotleThinkTime.Get(), 12.3f);
    EXPECT_EQ(QList({OnlineIconBuyLoad(4, 3), SenkeiCountLoad(201), UserEventRewardLoad(7, 2),
                     UserEventDescriptionShowLoad(7)}),
              QList({1, 4, 1, 1}));
    // Saved games are not part of the backup.
    EXPECT_EQ(UserKifuLoad(1), "");
    NowDifficulty = Normal;
    // The recorded score of 7 does not travel: stage 12 counts as cleared and comes back with 60,
    // while 13 lies beyond StageClear and has none.
    EXPECT_EQ(QList({StageClear.Get(), BestScoreLoad(12), BestScoreLoad(13)}), QList({12, 60, 0}));
}

TEST(Snapshot, WorksTheRankOutFromTheRatingItBrings) {
    const TestProfile profile;
    OnlineRate.Set(1500);
    // The rank is stored as 0 beside a rating of 1500, and what counts after the restore is the
    // rank that the rating gives.
    OnlineRank.Set(0);
    Apply(Captured());
    EXPECT_EQ(OnlineRate.Get(), 1500);
    EXPECT_EQ(OnlineRank.Get(), MyPageData::RateToRankIndex(1500));
}

TEST(Snapshot, SkipsWhatDoesNotRead) {
    const TestProfile profile;
    for (const char* text : {"", "[]", "{\"Diamond\":"})
        EXPECT_FALSE(BM::UserSaveData::FromJSON(text)) << text;

    // The text as a whole is valid JSON, so each broken value is dropped by itself and its
    // neighbours still arrive. Of "x,,2," only stage 2 is marked, and SenkeiCount goes by position
    // from 0, which gives id 1 the count 5.
    Apply(R"({"Diamond":"many","Sakin":7,"AnswerStageEasy":"x,,2,","OnlineBattleLog":"1_0,oops,2,4_1,",
              "StageClearHard":2147483647,"SenkeiCount":[0,5],"OnlineIconBuy":["","{",3],"UserEventReward":[null],
              "NewEventGet":"x~1,","NewEventSlot":"12~","GenerateIdHistory":"a_0,","BGConf":2})");
    EXPECT_EQ(QList({Diamond.Get(), Sakin.Get(), AnswerStageLoad(2), SenkeiCountLoad(1), BGConf.Get()}),
              QList({0, 7, 1, 5, 2}));
    // The log has ten places and is filled up from the front with empty ones: eight of them, then
    // the two entries that read.
    EXPECT_EQ(OnlineBattleLog.Get(), ",,,,,,,,1_0,4_1,");
    EXPECT_EQ(GenerateIdHistory.Get(), "a_0,");
    EXPECT_TRUE(Preferences::Keys().filter("NewEvent").isEmpty());
}

TEST(Snapshot, ARestoreKeepsToWhatTheGameGivesAndToTheDevicesOwnForWhatDoesNotRead) {
    const TestProfile profile;
    GenerateId.Set("mine");
    Diamond.Set(40);
    OnlineCountAll.Set(9);
    QStringList battles;
    for (int game = 0; game < 12; ++game) battles << QString("%1_1").arg(game);
    const QString parts = "[" + QStringList(1000, "1").join(',') + "]";
    const auto hostile = BM::UserSaveData::FromJSON(
        R"({"OnlineRate":99999,"OnlineBestRate":-3,"OnlineRank":500,"StageClearEasy":2000000000,
            "AnswerStageNormal":"-5,0,1601,1600,","KomaLanguageKey":9,"LanguageKey":7,"OnlineCountAll":-7,"Diamond":"many",
            "Sakin":1.5,"OnlineBattleLog":")" +
        battles.join(',') + R"(,999_0,3_7,",
            "OnlineIconBuy":["{\"category\":99,\"categoryID\":[1]}","{\"category\":1,\"categoryID\":)" +
        parts + R"(}"],
            "RecordGame":[)" +
        QStringList(100, R"("{\"level\":0,\"win\":-4,\"lose\":2}")").join(',') + R"(],
            "UserEventReward":["{\"event_id\":424242,\"event_sub_id\":[1]}"]})");
    ASSERT_TRUE(hostile);
    ASSERT_TRUE(UsedTakeover::Restore({"uid", "name", ""}, *hostile));

    // Numbers that read but lie out of range are moved to the nearest limit: 99999 becomes MaxRate
    // and -3 becomes 0.
    EXPECT_EQ(OnlineRate.Get(), OnlineMaster::MaxRate);
    EXPECT_EQ(OnlineBestRate.Get(), 0);
    EXPECT_EQ(OnlineRank.Get(), MyPageData::RankMaster().back().index);
    EXPECT_EQ(KomaLanguageKey.Get(), 0) << "as the device reads piece labels that name no language";
    Language::SetLanguage();
    EXPECT_EQ(Language::NowLanguage, Language::Japanese) << "as the device reads a language that is none";
    // The -7 is a number, so it is raised to 0 and replaces the device's 9. Only a value that does
    // not read leaves the old one alone.
    EXPECT_EQ(OnlineCountAll.Get(), 0);
    // Neither a text nor a fraction is a number of diamonds or coins: the device keeps its own.
    EXPECT_EQ(QList({Diamond.Get(), Sakin.Get()}), QList({40, 0}));
    // This backup has no GenerateId at all, which keeps the device's own. One that is there but
    // empty makes the restore fail.
    EXPECT_EQ(GenerateId.Get(), "mine");
    NowDifficulty = Easy;
    EXPECT_EQ(StageClear.Get(), 2100);
    // Every cleared stage gets a key of its own, so the limit on StageClear also limits how many
    // keys a backup can create.
    EXPECT_EQ(Preferences::Keys().filter(QRegularExpression("^BestScoreSave")).size(), 2100);
    NowDifficulty = Normal;
    // Of -5, 0, 1601 and 1600 only the last is a stage, so one key is written.
    EXPECT_EQ(Preferences::Keys().filter("AnswerStage").size(), 1);
    EXPECT_EQ(AnswerStageLoad(1600), 1);
    // Fourteen entries came in. 999_0 and 3_7 are dropped, and of the twelve left the last ten
    // stay.
    EXPECT_EQ(OnlineBattleLog.Get(), "2_1,3_1,4_1,5_1,6_1,7_1,8_1,9_1,10_1,11_1,");
    EXPECT_EQ(Preferences::Keys().filter("OnlineBattleLogSave").size(), 10);
    // Of the thousand flags, those from 0 to the category's largest id are stored; category 99
    // adds no key.
    EXPECT_EQ(Preferences::Keys().filter("OnlineIconBuySave").size(),
              AvatarTable::LargestCategoryID(AvatarCategory(1)) + 1);
    EXPECT_EQ(Preferences::Keys().filter("TakeoverRecordGame").size(), ShogiSingleton::CpuLevelMax);
    // Each record in the text claims level 0, but its place in the list decides the level. The -4
    // wins become 0 and the 2 losses stay.
    EXPECT_EQ(TakeoverRecordGameLoad(5), (RecordDataJson{5, 0, 2, 0}.ToJSON()));
    EXPECT_TRUE(Preferences::Keys().filter("424242").isEmpty());
}

// What a player chose and what the title reads go to the backup as they read.
TEST(Snapshot, CarriesTheThirdMarkStyleAndTheRatingAsItReads) {
    const TestProfile profile;
    goAbleMarkGS.Set(2);
    OnlineRateTakeover.Set(3000);
    const QString text = Captured();
    // The limit applies at capture already: 3000 is written to the text as MaxRate.
    EXPECT_TRUE(text.contains(QString(R"("OnlineRate":%1,)").arg(OnlineMaster::MaxRate)))
        << text.toStdString();
    Apply(text);
    EXPECT_EQ(goAbleMarkGS.Get(), 2) << "Tint stays Tint";
    EXPECT_EQ(OnlineRate.Get(), OnlineMaster::MaxRate);
    // Results carried from a backup are counts of games too.
    TakeoverRecordGameRecord(3, R"({"level":3,"win":2147483647,"lose":2147483647})");
    EXPECT_EQ(RecordDataJson::FromJSON(TakeoverRecordGameLoad(3))->win, kGames.high);
    // And read as the store reads its numbers: one written with an exponent or a fraction is none.
    TakeoverRecordGameRecord(3, R"({"level":3,"win":1e3,"lose":2.0,"draw":4})");
    const RecordDataJson carried = RecordDataJson::FromJSON(TakeoverRecordGameLoad(3)).value();
    // An unreadable count becomes 0 without spoiling the record, so level 3 and the 4 draws
    // survive.
    EXPECT_EQ(std::tuple(carried.level, carried.win, carried.lose, carried.draw), std::tuple(3, 0, 0, 4));
}

// A flag that grants something is set only by 1, in a restore as on the device; a number that only 0 resets
// comes back as it was.
TEST(Snapshot, ARestoreOfFlagsOtherThanOneGrantsNothing) {
    const TestProfile profile;
    GenerateId.Set("mine");
    const auto backup = BM::UserSaveData::FromJSON(
        R"({"OnlineIconBuy":["{\"category\":4,\"categoryID\":[2,-1,1,5]}"],
            "UserEventReward":["{\"event_id\":7,\"event_sub_id\":[2,-1]}"],
            "FirstLoginAction":-5,"UserEventDescriptionShow":[-1,3]})");
    ASSERT_TRUE(backup);
    ASSERT_TRUE(UsedTakeover::Restore({"uid", "name", ""}, *backup));
    // The position in categoryID is the part's id, counted from 0, so the single 1 in [2,-1,1,5]
    // grants part 2.
    EXPECT_EQ(QList({OnlineIconBuyLoad(4, 0), OnlineIconBuyLoad(4, 1), OnlineIconBuyLoad(4, 2),
                     OnlineIconBuyLoad(4, 3)}),
              QList({0, 0, 1, 0}));
    EXPECT_EQ(QList({UserEventRewardLoad(7, 1), UserEventRewardLoad(7, 2)}), QList({0, 0}));
    EXPECT_EQ(FirstLoginAction.Get(), -5);
    // This list counts from event 1, unlike categoryID, and its numbers are stored unchanged.
    EXPECT_EQ(QList({UserEventDescriptionShowLoad(1), UserEventDescriptionShowLoad(2)}), QList({-1, 3}));
}

// A flag or a category that does not read is absent: it sets nothing, and keeps what the device has.
TEST(Snapshot, AFlagThatDoesNotReadSetsNothing) {
    const TestProfile profile;
    OnlineIconBuyRecord(4, 0, 1);
    OnlineIconBuyRecord(0, 1, 1);
    const auto record = OnlineIconBuyJson::FromJSON(R"({"category":4,"categoryID":[2.5,1,"1",1e400]})");
    ASSERT_TRUE(record);
    // Unreadable entries keep their places as empty ones. Were they removed, the 1 would slide
    // from id 1 to id 0 and grant the wrong part.
    EXPECT_EQ(record->categoryID, (QList<std::optional<int>>{std::nullopt, 1, std::nullopt, std::nullopt}));
    EXPECT_FALSE(OnlineIconBuyJson::FromJSON(R"({"category":2.5,"categoryID":[0,0]})"));

    Snapshot::OnlineIconBuyApply(
        {R"({"category":4,"categoryID":[2.5,1]})", R"({"category":0.0,"categoryID":[0,0]})"});
    // Part 0 of category 4 keeps the device's 1, since 2.5 does not read, and part 1 is newly set.
    // Category 0.0 does not read either, so its zeros never reach the flag of category 0.
    EXPECT_EQ(QList({OnlineIconBuyLoad(4, 0), OnlineIconBuyLoad(4, 1), OnlineIconBuyLoad(0, 1)}),
              QList({1, 1, 1}));
}

// A backup that names an empty user would cost the device its own, and with it the player's history.
TEST(Snapshot, ARestoreOfABackupWithoutAUserIsRefusedAndChangesNothing) {
    const TestProfile profile;
    GenerateId.Set("mine");
    Diamond.Set(40);
    const auto nameless = BM::UserSaveData::FromJSON(R"({"GenerateId":"","Diamond":900})");
    ASSERT_TRUE(nameless);
    const LogRecorder log;
    EXPECT_FALSE(UsedTakeover::Restore({"uid", "name", ""}, *nameless));
    EXPECT_EQ(GenerateId.Get(), "mine");
    // The 900 diamonds must not arrive either: the refusal has to come before anything is written.
    EXPECT_EQ(Diamond.Get(), 40);
    EXPECT_TRUE(log.Holds("names no user"));
}

// A spend whose report the server has not taken, and a claimed present whose credit is not stored, outlive
// a restore: the report then reaches the server under the user who spent.
TEST(Snapshot, ARestoreKeepsWhatTheServerHasNotTakenYet) {
    TestServer server;
    const TestProfile profile;
    server.Sql().Run("INSERT OR IGNORE INTO users (generate_id) VALUES ('mine'), ('theirs')");
    GenerateId.Set("mine");
    // With the ports closed the spend cannot be delivered early, so it is still waiting when the
    // restore changes the user.
    server.Stop();
    ASSERT_TRUE(Preferences::Commit([] {
        BM::GameHistory::KeepDiamondUse({.type_id = 3, .use_num = 25, .rest_num = 189});
        PresentClaimNote.Set("12_1_5");
    }));
    const auto backup = BM::UserSaveData::FromJSON(R"({"GenerateId":"theirs","Diamond":300})");
    ASSERT_TRUE(UsedTakeover::Restore({"uid", "name", ""}, *backup));
    EXPECT_EQ(GenerateId.Get(), "theirs");
    EXPECT_EQ(PresentClaimNote.Get(), "12_1_5");

    server.Start();
    BM::GameHistory::SendKeptDiamondUses();
    // The reply arrives in real time, but its callbacks need frames, so each check runs some. An
    // empty list means that the server has taken every report.
    ASSERT_TRUE(TestClock::AwaitInRealTime([] {
        TestClock::RunFrames();
        return DiamondUseUnsent.Get() == "[]";
    }));
    // The report holds the balance and the user from the time of the spend, not the 300 diamonds
    // and the id that the backup brought.
    EXPECT_EQ(server.LastField("GameHistory/InsertDiamondUse", "rest_num"), "189");
    EXPECT_EQ(server.LastField("GameHistory/InsertDiamondUse", "generate_id"), "mine");
}

TEST(Snapshot, TheLogTellsOnlyTheSnapshotsSize) {
    const TestProfile profile;
    // The recorder is there before the id is set, so the last check also covers what setting it
    // logs.
    const LogRecorder log;
    GenerateId.Set("0123456789abcdef");
    const QString text = Captured();
    BM::UserSaveData::FromJSON(text);
    EXPECT_EQ(log.lines.filter(QString("ToJSON : %1 characters").arg(text.size())).size(), 1);
    EXPECT_EQ(log.lines.filter(QString("FromJSON : %1 characters").arg(text.size())).size(), 1);
    EXPECT_TRUE(log.lines.filter("0123456789abcdef").isEmpty());
}

}  // namespace
