#include <gmock/gmock.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <cmath>
#include <limits>

#include "app/shell/back_ground_manager.h"
#include "game/normal/hint_offer.h"
#include "online/results/disconnect_warning.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/clock.h"
#include "tests/support/fixtures.h"

namespace {

constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();

TEST(StoredRanges, ANumberOutsideItsRangeReadsAsTheNearestEndOrTheDefault) {
    const TestProfile profile;
    const BoundedPreference nearest{StoredKeys::Unlisted(), "Nearest", 3, {0, 10}};
    const BoundedPreference fallback{StoredKeys::Unlisted(), "Fallback", 3, {0, 10}, OutOfRange::Default};
    struct Case {
        int stored, nearest, fallback;
    };
    for (const Case& c : {Case{5, 5, 5}, Case{0, 0, 0}, Case{10, 10, 10}, Case{-1, 0, 3}, Case{11, 10, 3},
                          Case{kLowest, 0, 3}, Case{kHighest, 10, 3}}) {
        Preferences::SetInt("Nearest", c.stored);
        Preferences::SetInt("Fallback", c.stored);
        EXPECT_EQ(nearest.Get(), c.nearest) << c.stored;
        EXPECT_EQ(fallback.Get(), c.fallback) << c.stored;
    }
    // What is written is what reads back.
    nearest.Set(-7);
    EXPECT_EQ(Preferences::GetInt("Nearest"), 0);
}

TEST(StoredRanges, AFloatThatIsNoFiniteNumberReadsAsTheDefault) {
    const RangedPreference<float> seconds{
        StoredKeys::Unlisted(), "Seconds", 2, {0, std::numeric_limits<float>::max()}};
    for (const float stored :
         {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(seconds.Read(stored), 2.0f) << stored;
    }
    EXPECT_EQ(seconds.Read(1.5f), 1.5f);
}

TEST(StoredRanges, ATimeAheadReadsAsNowAndOneThatDoesNotReadIsNone) {
    const TestProfile profile;
    const StoredTime last{StoredKeys::Unlisted(), "LastTime"};
    const DateTime now(2026, 3, 1, 12);
    last.Set(DateTime(2036, 3, 1).ToString());
    EXPECT_EQ(last.Read(now), now);
    // The stored moment stays, so that a clock that was set back and comes forward finds it again.
    EXPECT_EQ(last.Read(now.AddDays(1)), now.AddDays(1));
    EXPECT_EQ(last.Get(), DateTime(2036, 3, 1).ToString());
    last.Set(DateTime(2026, 2, 28).ToString());
    EXPECT_EQ(last.Read(now), DateTime(2026, 2, 28));
    last.Set("soon");
    EXPECT_EQ(last.Read(now), std::nullopt);
}

TEST(StoredRanges, AnIdListDropsThePiecesThatDoNotReadOnceAndForAll) {
    const TestProfile profile;
    const StoredIdList hidden{StoredKeys::Unlisted(), "Hidden"};
    hidden.Set("12_x7_-3_40_");
    const LogRecorder log;
    EXPECT_EQ(hidden.Get(), "12_40_");
    EXPECT_EQ(hidden.Get(), "12_40_");
    EXPECT_EQ(log.errors.filter("no ids").size(), 1);
    hidden.Append(5);
    EXPECT_EQ(hidden.Ids(), (QList<int>{12, 40, 5}));
    EXPECT_TRUE(hidden.Contains(40));
}

TEST(StoredRanges, ASpendNeverRaisesABalanceAndACreditNeverLowersOne) {
    const TestProfile profile;
    struct Case {
        int had, amount, afterSpend, afterCredit;
        bool spent;
    };
    const int most = SaveData::kBalance.high;
    for (const Case& c :
         {Case{170, 20, 150, 190, true}, Case{170, -20, 170, 170, true}, Case{10, 20, 10, 30, false},
          Case{5, kHighest, 5, most, false}, Case{most, kLowest, most, most, true}}) {
        SaveData::Diamond.Set(c.had);
        EXPECT_EQ(SaveData::Spend(SaveData::Diamond, c.amount), c.spent) << c.had << " " << c.amount;
        EXPECT_EQ(SaveData::Diamond.Get(), c.afterSpend) << c.had << " " << c.amount;
        SaveData::Diamond.Set(c.had);
        SaveData::Credit(SaveData::Diamond, c.amount);
        EXPECT_EQ(SaveData::Diamond.Get(), c.afterCredit) << c.had << " " << c.amount;
    }
}

// The keys that this table names were found damaged; each reads within its rule.
TEST(StoredRanges, TheDamagedValuesThatWereFoundReadWithinTheirRules) {
    const TestProfile profile;
    using namespace SaveData;
    struct Case {
        QString key;
        int stored;
        std::function<int()> read;
        int expected;
    };
    const std::vector<Case> cases{
        {"PriceHintSave", -20, [] { return PriceHint.Get(); }, 5},
        {"KifuExtentionSave", -30, [] { return UserKifuMax(); }, UserKifuMaxFix},
        {"DailyTsumeSettingSave", 3, [] { return DailyTsumeSetting.Get(); }, -1},
        {"BestScoreSaveOne4", kHighest, [] { return BestScoreLoad(4); }, 0},
        {"BestScoreSaveOne4", -7, [] { return BestScoreLoad(4); }, 0},
        {"OnlineHishaSuziSave3", -50, [] { return OnlineHishaSuziLoad(3); }, 0},
        {"hintAILevel", 99, [] { return hintAILevelGS.Get(); }, kLevelName.high},
        {"kentouAILevel", -5, [] { return kentouAILevelGS.Get(); }, 0},
        {"moveSpeed", 5, [] { return moveSpeedGS.Get(); }, 1},
        {"goAbleMark", 7, [] { return goAbleMarkGS.Get(); }, 2},
        {"ServerDivineCoolTimeSave", -1, [] { return ServerSave::ServerDivineCoolTime.Get(); }, 0},
    };
    for (const Case& c : cases) {
        Preferences::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key.toStdString() << " = " << c.stored;
    }
    // The wins that are shown and uploaded are never more than the games.
    OnlineCountAll.Set(2);
    OnlineCountWin.Set(9);
    EXPECT_EQ(OnlineWins(), 2);
}

// The list holds what it needs of a declaration, so that one that has gone leaves nothing dead behind.
TEST(StoredRanges, TheListOfDeclaredKeysOutlivesADeclarationThatListedItself) {
    const TestProfile profile;
    const QString key = "Gone" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto gone = std::make_unique<BoundedPreference>(key, 3, Range<int>{0, 10}, OutOfRange::Default);
    gone.reset();
    // Whatever takes the place where it was, here one whose default lies outside its range.
    const auto other = std::make_unique<BoundedPreference>(StoredKeys::Unlisted(), "Other", 50,
                                                           Range<int>{0, 10}, OutOfRange::Default);
    Preferences::SetInt(key, 11);
    Preferences::SetInt("Other", 11);
    const auto listed = std::ranges::find(StoredKeys::All(), key, &StoredKeys::Declared::key);
    ASSERT_NE(listed, StoredKeys::All().end());
    EXPECT_TRUE(listed->readsInRange());
    EXPECT_FALSE(other->Holds(other->Get()));
}

// A profile whose file has been changed by hand: the numbers and texts are written into its sections, and
// the profile is opened again.
class HandDamagedProfile {
public:
    HandDamagedProfile() = default;

    void Write(const QJsonObject& numbers, const QJsonObject& texts = {}) {
        profile.reset();
        QFile file(folder.filePath("preferences.json"));
        QJsonObject sections{{"int", QJsonObject()}, {"float", QJsonObject()}, {"string", QJsonObject()}};
        if (file.open(QFile::ReadOnly)) sections = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        for (const auto& [section, values] : {std::pair("int", numbers), {"string", texts}}) {
            QJsonObject entries = sections[section].toObject();
            for (auto value = values.begin(); value != values.end(); ++value)
                entries.insert(value.key(), value.value());
            sections.insert(section, entries);
        }
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(QJsonDocument(sections).toJson());
        file.close();
        profile.emplace(folder.path());
    }

private:
    QTemporaryDir folder;
    std::optional<TestProfile> profile{folder.path()};
};

// Where a number outside 0 and 1 has a meaning, it reads as that meaning; a flag that grants something is
// set only by 1; a switch reads alike wherever it is read.
TEST(StoredRanges, AValueWrittenIntoTheFileReadsAsItsPartMeansIt) {
    HandDamagedProfile profile;
    profile.Write({{"NoticeDivineSave", 2},
                   {"NoticeReturnSave", 5},
                   {"soundBGM", 2},
                   {"OnlineIconBuySave4_86", 5},
                   {"AnswerStageSaveOne12", 5},
                   {"RankingSendSettingSave", 2},
                   {"TitleGameButtonTypeSave", 3},
                   {"DoubleHandtFixSave", 2},
                   {"OnlineMatchingForceEscapeUseSave", 2},
                   {"goAbleMark", 2},
                   {"OnlineDisconnectLockSave", 5},
                   {"BGConfSave", 3},
                   {"FirstLoginActionSave", -5},
                   {"UserEventDescriptionShowSave_12", -1},
                   {"KomaLanguageKeySave", 7},
                   {"OnlineMaintenanceSave", 5},
                   {"SaleHintSave", 2}});
    using namespace SaveData;
    struct Case {
        const char* what;
        int read, expected;
    };
    for (const Case& c : {
             // Only 1 is on, on the settings screen and in the scheduler alike.
             Case{"fortune notification", NoticeDivine.Get(), 0},
             Case{"its switch", NoticeDivine.AsSwitch().Get(), 0},
             Case{"come-back notification", NoticeReturn.Get(), 0},
             Case{"music", soundBGMGS.Get(), 0},
             // Flags that grant: an owned part, an answer paid for.
             Case{"an avatar part", OnlineIconBuyLoad(4, 86), 0},
             Case{"an answer", AnswerStageLoad(12), 0},
             // Only 1 locks online play.
             Case{"the online lock", DisconnectWarning::DisconnectLockJudge(), false},
             // Any number but 0 sends; any but 1 starts matching at once; only 1 turns these on.
             Case{"ranking scores", ServerSave::RankingSendSetting.Get(), 2},
             Case{"the title's online button", ServerSave::TitleGameButtonType.Get(), 3},
             Case{"the online moves", ServerSave::DoubleHandtFix.Get(), 2},
             Case{"leaving the matching", ServerSave::OnlineMatchingForceEscapeUse.Get(), 2},
             // The third style of marks, and a background that is none, which shows the first.
             Case{"the mark style", goAbleMarkGS.Get(), 2},
             Case{"the stored background", BGConf.Get(), 3},
             // Only 0 gives the first login bonus again, or opens an event's description by itself.
             Case{"the first login", FirstLoginAction.Get(), -5},
             Case{"an event's description", UserEventDescriptionShowLoad(12), -1},
             // Piece labels that name no language are kanji, wherever they are read.
             Case{"the piece labels", KomaLanguageKey.Get(), 0},
             // Only 1 closes online play for maintenance, and only 1 shows the hint sale.
             Case{"the maintenance", OnlineMaintenance.Get(), 5},
             Case{"the hint sale", SaleHint.Get(), 2},
         }) {
        EXPECT_EQ(c.read, c.expected) << c.what;
    }
    const LogRecorder log;
    EXPECT_EQ(BackGroundManager::SavedIndex(), BackGroundManager::BG1);
    EXPECT_TRUE(log.Holds("背景セーブデータがないので0番を設定"));
    // A number below the first-run marks is no first run either.
    profile.Write({{"BGConfSave", -5}});
    EXPECT_EQ(BGConf.Get(), -5);
    EXPECT_EQ(BackGroundManager::SavedIndex(), BackGroundManager::BG1);
}

// A stored moment that lies ahead reads as now and stays as it is stored; the online lock's end, which
// is no moment a wait counts from, is written back within the longest lock.
TEST(StoredRanges, AMomentWrittenIntoTheFileFarAheadReadsAsNowAndStays) {
    HandDamagedProfile profile;
    const DateTime now(2026, 4, 15, 12);
    Clock::SetNow(now);
    const QString ahead = DateTime(2036, 1, 1).ToString();
    QJsonObject texts{{"OnlineDisconnectUnLockDateSave", ahead}};
    for (const StoredKeys::Declared& declared : StoredKeys::All()) {
        if (declared.kind == StoredKeys::Kind::Time) texts.insert(declared.key, ahead);
    }
    profile.Write({{"OnlineDisconnectLockSave", 1}}, texts);
    for (const StoredKeys::Declared& declared : StoredKeys::All()) {
        if (declared.kind != StoredKeys::Kind::Time) continue;
        EXPECT_TRUE(declared.readsInRange()) << declared.key.toStdString();
        EXPECT_EQ(Preferences::GetString(declared.key), ahead) << declared.key.toStdString();
    }
    EXPECT_TRUE(DisconnectWarning::DisconnectLockJudge());
    const QString capped = now.AddHours(300).ToString();
    EXPECT_EQ(SaveData::OnlineDisconnectUnLockDate.Get(), capped);
    // The lock then ends at that moment, however often it is read meanwhile.
    Clock::SetNow(now.AddHours(150));
    EXPECT_TRUE(DisconnectWarning::DisconnectLockJudge());
    EXPECT_EQ(SaveData::OnlineDisconnectUnLockDate.Get(), capped);
    Clock::SetNow(now.AddHours(300));
    EXPECT_FALSE(DisconnectWarning::DisconnectLockJudge());
}

TEST(StoredRanges, EveryDeclarationListsItselfOnceWithARange) {
    QSet<QString> keys;
    for (const StoredKeys::Declared& declared : StoredKeys::All()) {
        EXPECT_FALSE(keys.contains(declared.key)) << declared.key.toStdString();
        keys << declared.key;
        if (declared.kind == StoredKeys::Kind::Number) {
            EXPECT_LE(declared.low, declared.high) << declared.key.toStdString();
        }
    }
    for (const char* key : {"DiamondSave", "PriceHintSave", "StageClearNormal", "BestScoreSaveThree1",
                            "OnlineKomaUseCountSave1", "DivineTimeSave", "OnlineTagNGLogSave"}) {
        EXPECT_TRUE(StoredKeys::IsDeclared(key)) << key;
    }
}

}  // namespace
