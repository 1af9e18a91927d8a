/*
 * Takes a player's progress out of the preferences as one JSON text and loads it into an emptied
 * store, to show what is carried over, what is worked out anew and what is dropped. Captured reads
 * the current state, and Apply wipes the store before loading, so values found afterwards come
 * from the text or from defaults. Several entries are kept by difficulty, so NowDifficulty must be
 * set before they are written or read.
 */
#include <QJsonArray>
#include <QJsonDocument>

#include "persistence/storage/my_page_data.h"
#include "persistence/takeover/user_save_data.h"
#include "records/store/record_data_json.h"
#include "records/store/taikyoku_log.h"
#include "tests/support/fixtures.h"

using namespace SaveData;

namespace {

QString Captured() { return UsedUserSaveData::Instance().CurrentText(); }

void Apply(const QString& text, const QString& formerId = {}) {
    Preferences::DeleteAll();
    // Has to follow DeleteAll, which would wipe it. The load adds this id to the history: "a_0,"
    // becomes "a_0,b_0,".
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
    NowDifficulty = Normal;
    StageClear.Set(12);
    BestScoreRecord(12, 7);
    // With StageClear at 12, the answers for stages 3 and 13 are carried, but the one for 14 is
    // left out.
    for (const int stage : {3, 13, 14}) AnswerStageRecord(stage, 1);
    NowDifficulty = Hard;
    TakeoverRecordGameRecord(3, RecordDataJson{.level = 3, .win = 10}.ToJSON());
    for (int game = 0; game < 8; ++game) TaikyokuLog::SetKyokumenLogData({{2026, 4, 1}, 3, 0, game % 2});

    const QString text = Captured();
    EXPECT_TRUE(text.startsWith(R"({"GenerateId":"a","OldGenerateId":"","UserName":)"));
    EXPECT_TRUE(text.contains(R"("AnswerStageNormal":"3,13,")"));
    EXPECT_TRUE(text.contains(R"("TagSaveCount":0,"OnlineTagNewLog":"",)"));
    EXPECT_TRUE(text.contains(R"("NewEventGet":"12~1,2,")"));

    Apply(text, "b");
    EXPECT_EQ(NowDifficulty, Hard);
    EXPECT_EQ(Captured(), QString(text).replace("a_0,", "a_0,b_0,"));
    // Eight games were logged and six remain in the log. The other two, one of each result, went
    // into the totals: 10 wins become 11, and 0 losses become 1.
    EXPECT_EQ(TakeoverRecordGameLoad(3), (RecordDataJson{3, 11, 1, 0}.ToJSON()));
    EXPECT_EQ(TaikyokuLog::GetKyokumenLogData().size(), 6);
    EXPECT_EQ(OnlineIconMale.Get() + OnlineIcon.Get(), "malefemale");
    EXPECT_EQ(OnlineTotleThinkTime.Get(), 12.3f);
    EXPECT_EQ(QList({OnlineIconBuyLoad(4, 3), SenkeiCountLoad(201), UserEventRewardLoad(7, 2),
                     UserEventDescriptionShowLoad(7)}),
              QList({1, 4, 1, 1}));
    EXPECT_EQ(UserKifuLoad(1), "");
    NowDifficulty = Normal;
    // Best scores are not carried as they were: the 7 stored for stage 12 comes back as 60, and
    // stage 13, not yet cleared, has 0.
    EXPECT_EQ(QList({StageClear.Get(), BestScoreLoad(12), BestScoreLoad(13)}), QList({12, 60, 0}));
}

TEST(Snapshot, WorksTheRankOutFromTheRatingItBrings) {
    const TestProfile profile;
    OnlineRate.Set(1500);
    // A rank that disagrees with the rating, to show that the stored one is not taken over.
    OnlineRank.Set(0);
    Apply(Captured());
    EXPECT_EQ(OnlineRate.Get(), 1500);
    EXPECT_EQ(OnlineRank.Get(), MyPageData::RateToRankIndex(1500));
}

TEST(Snapshot, SkipsWhatDoesNotRead) {
    const TestProfile profile;
    for (const char* text : {"", "[]", "{\"Diamond\":"})
        EXPECT_FALSE(BM::UserSaveData::FromJSON(text)) << text;

    // Each value is judged alone: one of the wrong type leaves its default, and a list loses just
    // the entries that do not read. So "x,,2," still yields stage 2, and the battle log keeps 1_0
    // and 4_1 in order.
    Apply(R"({"Diamond":"many","Sakin":7,"AnswerStageEasy":"x,,2,","OnlineBattleLog":"1_0,oops,2,4_1,",
              "StageClearHard":2147483647,"SenkeiCount":[0,5],"OnlineIconBuy":["","{",3],"UserEventReward":[null],
              "NewEventGet":"x~1,","NewEventSlot":"12~","GenerateIdHistory":"a_0,","BGConf":2})");
    EXPECT_EQ(QList({Diamond.Get(), Sakin.Get(), AnswerStageLoad(2), SenkeiCountLoad(1), BGConf.Get()}),
              QList({0, 7, 1, 5, 2}));
    EXPECT_EQ(OnlineBattleLog.Get(), ",,,,,,,,1_0,4_1,");
    EXPECT_EQ(GenerateIdHistory.Get(), "a_0,");
    // Neither half of an event entry is enough: "x~1," has no number for the event and "12~" lists
    // nothing, so no key is written.
    EXPECT_TRUE(Preferences::Keys().filter("NewEvent").isEmpty());
}

}  // namespace
