// Two real games on the real hub, each a process of its own that this test starts again as the device. The
// first to look for an opponent moves first, and is the one that is killed or closed.

#include <QFile>
#include <csignal>

#include "online/results/resume_sequence.h"
#include "tests/support/two_games.h"

namespace {

constexpr char kDevice[] = "SHOGI_RESULTS_DEVICE";
constexpr char kLeaver[] = "aoi";
constexpr char kStayer[] = "ren";
// More than any move's time on the hub.
constexpr double kPastTheClock = 60;
constexpr double kWithinTheClock = 12;

enum class Ending { Kill, Close, KillAndComeBack };

struct Case {
    const char* name;
    Ending ending;
    bool onOwnTurn;
    // Of the leaver, whose settling screen is photographed.
    const char* locale;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// What a device has booked, as it tells the test: the result code of its newest battle-log entry, its
// rating and its game count.
struct Booked {
    int code = -1;
    int rate = 0;
    int games = 0;

    static Booked Now() {
        const QStringList log = SaveData::OnlineBattleLog.Get().split(',', Qt::SkipEmptyParts);
        return {log.isEmpty() ? -1 : log.last().section('_', 1).toInt(), SaveData::OnlineRate.Get(),
                SaveData::OnlineCountAll.Get()};
    }
    QString Text() const { return QString("%1 %2 %3").arg(code).arg(rate).arg(games); }
    static Booked Parse(const QString& text) {
        const QStringList fields = text.split(' ');
        return fields.size() == 3 ? Booked{fields[0].toInt(), fields[1].toInt(), fields[2].toInt()}
                                  : Booked();
    }
};

// In a device's process.
class Device {
public:
    static std::optional<Device> Current() {
        const auto told = TwoGames(kDevice).Told();
        if (!told || told->size() != 3) return std::nullopt;
        return Device{told->at(0), told->at(1), told->at(2)};
    }

    void Run(const Case& c) const {
        const bool leaver = name == kLeaver;
        const QString locale = leaver ? c.locale : "ja_JP";
        if (stage == "play") return Play(c, AtTheTitleAs(name, locale));
        const Player::Options restart{.locale = locale, .scene = "Title", .profileFolder = ProfileFolder()};
        if (stage == "back") return ComeBack(restart);
        Settle(restart, leaver ? c.name : nullptr);
    }

private:
    Device(QString folder, QString name, QString stage)
        : folder(std::move(folder)), name(std::move(name)), stage(std::move(stage)) {}

    QString ProfileFolder() const { return folder + "/" + name; }

    void Play(const Case& c, Player::Options options) const {
        options.profileFolder = ProfileFolder();
        BoardPlayer player(options);
        TwoGames::LookForAnOpponent(player, folder + "/" + name + ".waiting");

        // Black's turn after two moves, White's after three; the one who stays never moves again.
        const bool leaver = name == kLeaver;
        TwoGames::PlayOwnHalf(player, leaver && !c.onOwnTurn ? "7776FU3334FU2726FU" : "7776FU3334FU");
        if (!leaver) {
            ASSERT_TRUE(TwoGames::AwaitWithFrames([] { return OnlineManager::Instance->IsGameEnd(); }));
            return player.Wait(3);
        }
        // The last move has reached the hub.
        (void)TwoGames::AwaitWithFrames([] { return false; }, 1);
        if (c.ending == Ending::Close) return player.Game().Quit();
        std::raise(SIGKILL);
    }

    void ComeBack(const Player::Options& options) const {
        BoardPlayer player(options);
        ASSERT_TRUE(TwoGames::AwaitWithFrames(IsOnlineGameRunning));
        EXPECT_EQ(player.Moves(), "7776FU3334FU");
        TwoGames::Touch(folder + "/" + name + ".back");
        ASSERT_TRUE(TwoGames::AwaitWithFrames([] { return OnlineManager::Instance->IsGameEnd(); }));
        player.Wait(3);
    }

    // Waits for a booking, and a while longer for a second one that must not come.
    void Settle(const Player::Options& options, const char* shown) const {
        Player player(options);
        (void)TwoGames::AwaitWithFrames([] { return SaveData::OnlineCountAll.Get() > 0; }, 60);
        if (shown && player.Sees("ratingPage")) player.Screenshot(QString("settled-") + shown);
        player.Wait(3);
        (void)TwoGames::AwaitWithFrames([] { return false; }, 2);
        QFile file(folder + "/" + name + ".booked");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Booked::Now().Text().toUtf8());
    }

    QString folder, name, stage;
};

struct ResultsAgree : TwoGamesTest<Case> {
    ResultsAgree() : TwoGamesTest(kDevice) {}
    void SetUp() override {
        if (!Device::Current()) OpenFor(kLeaver, kStayer);
    }

    void Start(const QString& name, const QString& stage) { TwoGamesTest::Start(name, {stage}); }
    void AwaitEnd(const QString& name, int exitCode) { games.AwaitEnd(name, exitCode); }
    Booked BookedBy(const QString& name) {
        QFile file(folder.filePath(name + ".booked"));
        return file.open(QIODevice::ReadOnly) ? Booked::Parse(QString::fromUtf8(file.readAll())) : Booked();
    }
};

TEST_P(ResultsAgree, OnBothDevicesAndTheServerAfterBothHaveRestarted) {
    const Case c = GetParam();
    if (const auto device = Device::Current()) return device->Run(c);

    StartInTurn(kLeaver, kStayer, {"play"});
    AwaitEnd(kLeaver, c.ending == Ending::Close ? 0 : SIGKILL);
    // The hub hears the stream go on threads of its own, before its clock is moved on.
    ASSERT_TRUE(
        TestClock::AwaitInRealTime([&] { return server->Hub().IsAway(kLeaver); }, TwoGames::kPatience));
    if (c.ending == Ending::KillAndComeBack) {
        server->Hub().Advance(kWithinTheClock);
        Start(kLeaver, "back");
        AwaitFile(QString(kLeaver) + ".back");
        server->Hub().Advance(kPastTheClock);
        AwaitEnd(kLeaver, 0);
    } else {
        server->Hub().Advance(kPastTheClock);
    }
    AwaitEnd(kStayer, 0);
    Start(kLeaver, "settle");
    Start(kStayer, "settle");
    AwaitEnd(kLeaver, 0);
    AwaitEnd(kStayer, 0);

    // The side to move when the clock ran out lost, and the server notes whether it was away.
    const bool leaverLost = c.onOwnTurn;
    EXPECT_EQ(ServerResult(kLeaver), !leaverLost ? "0" : c.ending == Ending::KillAndComeBack ? "1" : "3");
    EXPECT_EQ(ServerResult(kStayer), leaverLost ? "0" : "1");
    const Booked leaver = BookedBy(kLeaver), stayer = BookedBy(kStayer);
    // A loss while away is a loss by disconnection.
    const int leaverLoss = c.ending == Ending::KillAndComeBack ? 1 : 3;
    EXPECT_EQ(leaver.code, leaverLost ? leaverLoss : 0);
    EXPECT_EQ(stayer.code, leaverLost ? 0 : 1);
    // 16 points between equals, and a newcomer's 200 for a win.
    EXPECT_EQ(leaver.rate, leaverLost ? 234 : 466);
    EXPECT_EQ(stayer.rate, leaverLost ? 466 : 234);
    EXPECT_EQ(leaver.games, 1);
    EXPECT_EQ(stayer.games, 1);
}

INSTANTIATE_TEST_SUITE_P(Interruptions, ResultsAgree,
                         testing::Values(Case{"KilledOnItsTurn", Ending::Kill, true, "ja_JP"},
                                         Case{"KilledOnTheOpponentsTurn", Ending::Kill, false, "en_US"},
                                         Case{"ClosedOnItsTurn", Ending::Close, true, "zh_CN"},
                                         Case{"ClosedOnTheOpponentsTurn", Ending::Close, false, "ja_JP"},
                                         Case{"KilledAndBackWithinTheClock", Ending::KillAndComeBack, true,
                                              "zh_CN"}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
