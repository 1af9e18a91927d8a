/*
 * Drives the general settings from the server's table into the game and checks where they end up.
 * GeneralController fetches the rows, which set stored values in ServerSave and SaveData, plain
 * variables in memory, or signals of SyncEvents. The time that comes with the answer starts
 * LoginTimer's clock and the login bonus. A fetch takes effect only once frames have run, so the
 * tests go through Fetch, or call ApplyGeneralRow where one row is enough. LoginClock adds a live
 * timer for the tests of running time, pause and quit.
 */
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/sync/general_controller.h"
#include "persistence/sync/general_rows.h"
#include "persistence/sync/login_timer.h"
#include "persistence/sync/sync_events.h"
#include "persistence/wire/wire_codec.h"
#include "platform/frame_loop.h"
#include "tables/online_master.h"
#include "tests/support/test_server.h"

namespace {

using namespace ServerSave;

constexpr char kAction[] = "General/GetGeneralList";
// Ten seconds before midnight, so that a short run crosses into the next day. The device's time is
// years away, which shows at once which of the two clocks a result came from.
const DateTime kServerTime{2024, 5, 1, 23, 59, 50};
const DateTime kDeviceTime{2030, 1, 1};

class GeneralSettings : public testing::Test {
protected:
    GeneralSettings() {
        Clock::SetNow(kDeviceTime);
        // The timer's start is static and would otherwise carry over from the test before.
        LoginTimer::OnlineTimerDateTime = {};
        QObject::connect(&events, &SyncEvents::bonusLogin, &listener,
                         [this](DateTime time) { bonuses.append(time); });
    }

    // The reconnection limits live in memory for the run.
    ~GeneralSettings() override {
        OnlineGameParameter::FRMoveTe = 3;
        OnlineGameParameter::FRCheckAlive = 10;
    }

    void Fetch() {
        GeneralController::GeneralGet();
        TestClock::RunFrames(2);
    }

    // Changes the server's rows and fetches them; gives the log's lines that say a row kept the defaults.
    QStringList FetchChanged(std::initializer_list<Server::Sql> updates) {
        // The rows change in the server's database, so the new numbers pass through the whole
        // fetch. The recorder starts afterwards and sees only what the fetch logs.
        for (const Server::Sql update : updates) server.Sql().Run(update);
        const LogRecorder log;
        Fetch();
        return log.errors.filter("the defaults are kept");
    }

    TestServer server{kServerTime};
    QTemporaryDir folder;
    // Declared after the folder it lives in, so it closes before the folder is removed. It is
    // optional so that a test can close it and open the same folder again, as a restart would.
    std::optional<TestProfile> profile{folder.path()};
    SyncEvents& events = SyncEvents::Instance();
    QList<DateTime> bonuses;
    // The signals come from a singleton that outlives the test. As the last member, the listener
    // is destroyed first, which cuts the connections before the list of bonuses goes.
    QObject listener;
};

TEST_F(GeneralSettings, TheSeedKeepsTheGamesDefaultsAndSwitchesItsFeaturesOn) {
    const auto values = [] {
        return QList{TitleRateDialogShowCount.Get(),
                     TitleRateDialogActive.Get(),
                     ServerVideoMattaOneGame.Get(),
                     ServerVideoMattaOneDay.Get(),
                     ServerVideoMattaDayLimit.Get(),
                     ServerDivineCoolTime.Get(),
                     NewAppRateActive.Get(),
                     RateDialogShowCount,
                     DoubleHandtFix.Get(),
                     OnlineMatchingForceEscapeUse.Get(),
                     OnlineMatchingForceEscapeTime.Get(),
                     DenshoEnableTurn.Get(),
                     UserEventHistoryLog.Get(),
                     TitleGameButtonType.Get(),
                     OnlineStatusButton.Get(),
                     OnlineTagLikeGetNum.Get(),
                     OnlineForceReconnectUse,
                     SaveData::PriceHint.Get(),
                     SaveData::HintOnePlay.Get(),
                     SaveData::OnlineMaintenance.Get(),
                     SaveData::OnlineBannarActive.Get(),
                     SaveData::SetUpSelection,
                     int(OnlineGameParameter::FRMoveTe),
                     int(OnlineGameParameter::FRCheckAlive)};
    };
    // Must be read before the fetch: the lambda reads the live values at each call, so the same
    // list taken afterwards shows whatever the seed changed.
    const QList<int> defaults = values();
    Fetch();
    EXPECT_EQ(values(), defaults);
    EXPECT_EQ(NewAppRateIntervalList.Get(), NewAppRateIntervalList.fallback);
    EXPECT_TRUE(RankingUseSetting.Get() && RankingSendSetting.Get() && SocialManagerActive.Get() &&
                IsOnlineTagUse());
    EXPECT_LE(SaveData::OnlineServerVersion.Get(), SaveData::OnlineLocalVersion);
    // One fetch posts two forms, yet the login bonus goes out once.
    EXPECT_EQ(server.Forms(kAction).size(), 2);
    EXPECT_EQ(bonuses, QList{kServerTime});
}

TEST_F(GeneralSettings, TheyStayInForceAfterAnOfflineRestart) {
    server.Sql().Run("UPDATE general_settings SET int1 = 7 WHERE id = 6");
    server.Sql().Run("UPDATE general_settings SET int1 = 0 WHERE id = 29");
    Fetch();
    server.Stop();
    profile.reset();
    profile.emplace(folder.path());
    // This variable outlives the profile, so it is set to the opposite of the stored 0. Only
    // loading from the store can bring the 0 back.
    OnlineForceReconnectUse = 1;
    LoadOnlineForceReconnectUseSave();
    Fetch();
    EXPECT_EQ(SaveData::PriceHint.Get(), 7);
    // Reads the value and puts 1 back in one step, so that later tests do not start with
    // reconnection off.
    EXPECT_EQ(std::exchange(OnlineForceReconnectUse, 1), 0);
    // With the server stopped the date is the device's, and the single bonus is the one from the
    // first fetch.
    EXPECT_EQ(LoginTimer::NowDateTime().Date(), kDeviceTime);
    EXPECT_EQ(bonuses.size(), 1);
}

TEST_F(GeneralSettings, AnAnswerWithoutAUsableTimeStartsNoLogin) {
    // An unreadable time costs the first answer its rows, but not the second.
    for (const auto& [time, price] : {std::pair("", 5), {"0001-01-01 00:00:00", 9}, {"soon", 9}}) {
        // Without this, a 9 left by one round would pass for the result of the next.
        SaveData::PriceHint.Delete();
        server.AnswerWith(kAction,
                          Wire::Pack(BM::GeneralJson{.generalList = {{6, 9}}, .serverDateTime = time}));
        Fetch();
        EXPECT_EQ(SaveData::PriceHint.Get(), price) << time;
    }
    EXPECT_TRUE(bonuses.isEmpty());
    EXPECT_EQ(LoginTimer::OnlineTimerDateTime, DateTime());
}

TEST_F(GeneralSettings, OnlyANewLimitRefillsTodaysVideos) {
    ServerVideoMattaOneDay.Set(4);
    // The columns are the row's id, the videos for one game, the limit for a day and the
    // cool-down. A limit of 10 is already in force, so the 4 videos left stay 4. The 12 below is
    // new and refills them to 12. Refilling on every fetch would hand back the videos already
    // used.
    ApplyGeneralRow({5, 3, 10, 3600});
    EXPECT_EQ(ServerVideoMattaOneDay.Get(), 4);
    ApplyGeneralRow({5, 3, 12, 3600});
    EXPECT_EQ(ServerVideoMattaOneDay.Get(), 12);
}

// A damaged row of the server's table keeps the default of each number that lies outside its range, and
// says so in one line for each.
TEST_F(GeneralSettings, ANumberOutsideItsRangeKeepsTheDefault) {
    const QStringList kept = FetchChanged({
        "UPDATE general_settings SET int1 = -20, int2 = -9 WHERE id = 6",
        "UPDATE general_settings SET int1 = -1, int2 = -5, int3 = -2147483648 WHERE id = 5",
        "UPDATE general_settings SET int3 = -1 WHERE id = 17",
    });
    struct Case {
        int read, expected;
    };
    // A price of -20 leaves 5 and the lowest int leaves a cool-down of 28800. This differs from a
    // damaged number in the store, where a cool-down of -1 reads as 0.
    for (const auto& [read, expected] :
         {Case{SaveData::PriceHint.Get(), 5}, Case{SaveData::HintOnePlay.Get(), -1},
          Case{ServerVideoMattaOneGame.Get(), 2}, Case{ServerVideoMattaDayLimit.Get(), 10},
          Case{ServerDivineCoolTime.Get(), 28800}, Case{OnlineMatchingForceEscapeTime.Get(), 60}}) {
        EXPECT_EQ(read, expected);
    }
    EXPECT_EQ(kept.size(), 4) << kept.join('\n').toStdString();
}

// A cool-down of days, a wait of hours and a first move past any game are what the server means them to be.
TEST_F(GeneralSettings, ANumberThatHasNoBoundButItsTypeIsTakenWhole) {
    const QStringList kept = FetchChanged({
        "UPDATE general_settings SET int3 = 691200 WHERE id = 5",
        "UPDATE general_settings SET int3 = 7200 WHERE id = 17",
        "UPDATE general_settings SET int1 = 2147483647 WHERE id = 18",
        "UPDATE general_settings SET int4 = 601 WHERE id = 29",
    });
    // 691200 seconds are eight days, and the 7200 below are two hours. Neither is cut to a shorter
    // limit.
    EXPECT_EQ(ServerDivineCoolTime.Get(), 691200);
    EXPECT_EQ(OnlineMatchingForceEscapeTime.Get(), 7200);
    EXPECT_EQ(DenshoEnableTurn.Get(), 2147483647);
    EXPECT_EQ(KestrelWaitFrameCount.Get(), 601);
    EXPECT_TRUE(kept.isEmpty()) << kept.join('\n').toStdString();
}

// Where the server's number means something beyond on and off, it is taken as it means: not 0 sends the
// ranking scores, other than 1 starts matching at once, only 1 turns a switch on, and a reconnection limit
// of 0 or below switches that check off.
TEST_F(GeneralSettings, ANumberWithAMeaningOutsideOnAndOffIsTakenAsItMeans) {
    RankingSendSetting.Set(1);
    // The updates stand in the same order as the checks below. Row 29 feeds two of them, the
    // reconnection limits, which are set in memory and put back by the fixture's destructor.
    const QStringList kept = FetchChanged({
        "UPDATE general_settings SET int2 = 2 WHERE id = 19",
        "UPDATE general_settings SET int1 = 3 WHERE id = 23",
        "UPDATE general_settings SET int3 = 2 WHERE id = 15",
        "UPDATE general_settings SET int2 = 2 WHERE id = 17",
        "UPDATE general_settings SET int2 = 0, int3 = -4 WHERE id = 29",
        "UPDATE general_settings SET int1 = 2 WHERE id = 22",
        "UPDATE general_settings SET int2 = -1 WHERE id = 9",
    });
    EXPECT_EQ(RankingSendSetting.Get(), 2);
    EXPECT_EQ(TitleGameButtonType.Get(), 3);
    EXPECT_EQ(DoubleHandtFix.Get(), 2);
    EXPECT_EQ(OnlineMatchingForceEscapeUse.Get(), 2);
    EXPECT_EQ(OnlineGameParameter::FRMoveTe, 0);
    EXPECT_EQ(OnlineGameParameter::FRCheckAlive, -4);
    EXPECT_EQ(UserEventHistoryLog.Get(), 2) << "which turns the ticker off";
    EXPECT_EQ(TitleRateDialogActive.Get(), -1) << "which leaves the title's prompt on";
    EXPECT_TRUE(kept.isEmpty()) << kept.join('\n').toStdString();
    // They stay so across a restart.
    profile.reset();
    profile.emplace(folder.path());
    EXPECT_EQ(RankingSendSetting.Get(), 2);
    EXPECT_EQ(TitleGameButtonType.Get(), 3);
}

TEST_F(GeneralSettings, MessagesGoOutInTheOrderOfTheLanguages) {
    QStringList told;
    QObject::connect(&events, &SyncEvents::noticeReceived, &listener,
                     [&](bool open, int number, const QStringList& message) {
                         // A closed notice would give 0, so one number checks both the flag and
                         // the notice's number.
                         told << QString::number(open * number) << message;
                     });
    QObject::connect(
        &events, &SyncEvents::updateContentsReceived, &listener,
        [&](bool, const QString& version, const QStringList& message) { told << version << message; });
    ApplyGeneralRow({20, 1, 7, 0, 0, 0, "ja", "en", "zh"});
    // The first text of this row is the version, so the languages sit one column further on than
    // in row 20.
    ApplyGeneralRow({21, 1, 0, 0, 0, 0, "5.2", "ja", "en", "zh"});
    EXPECT_EQ(told.join(' '), "7 ja en zh 5.2 ja en zh");
}

class LoginClock : public GeneralSettings {
protected:
    LoginClock() {
        FrameLoop::Instance().MakeAndWake(
            [this] { timer = new LoginTimer(&FrameLoop::Instance().Runner()); });
    }
    // Runs before the base class's destructor, so the timer is gone while the profile and the
    // server still exist.
    ~LoginClock() override { FrameLoop::Instance().Dispose(timer); }

    LoginTimer* timer = nullptr;
};

TEST_F(LoginClock, RunsFromTheServersTimeWhateverTheDeviceSays) {
    EXPECT_EQ(LoginTimer::NowDateTime(), kDeviceTime);
    Fetch();
    TestClock::RunSeconds(10.7);
    Clock::SetNow(kDeviceTime.AddDays(400));
    // 23:59:50 plus 10.7 seconds is 0.7 seconds past midnight, and the fraction is cut off. The
    // device's jump of 400 days leaves no trace.
    EXPECT_EQ(LoginTimer::NowDateTime(), DateTime(2024, 5, 2));

    // After a week a float would no longer take a frame's time.
    LoginTimer::UsingTime += 7 * 24 * 3600;
    // At 604800 seconds neighbouring floats lie 0.0625 apart, so a step below half of that would
    // round away and the clock would stand still. The 0.7 seconds from before plus 5 read as
    // 00:00:05.
    TestClock::RunSeconds(5);
    EXPECT_EQ(LoginTimer::NowDateTime(), DateTime(2024, 5, 9, 0, 0, 5));
}

TEST_F(LoginClock, UploadsOnPauseAndQuitButNotOnResume) {
    int backups = 0;
    QObject::connect(&events, &SyncEvents::uploadDue, &listener, [&] { ++backups; });
    TestClock::RunFrames();
    FrameLoop::Instance().TellPause(true);
    FrameLoop::Instance().TellPause(false);
    FrameLoop::Instance().TellQuit();
    TestClock::RunFrames();
    // Pausing and quitting give one each, and resuming adds none. The uploads reach the server
    // without any settings fetch before them.
    EXPECT_EQ(backups, 2);
    EXPECT_EQ(server.Forms("Online/UpdateOnline2").size(), 2);
}

}  // namespace
