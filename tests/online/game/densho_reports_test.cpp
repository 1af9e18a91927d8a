// Two real games on the real hub of this process, each a process of its own that this test starts again as
// the device. In each game aoi spends a densho on its first turn from which one may be used, and resigns at
// once, which gives the densho back: the server files the use and the give-back under the id that the hub
// files the game under, in a rated game and its rematch and in a friend's. A friend's game lost on a disk
// that is full gives the densho back once there is room. A game that ended as games end leaves nothing that a
// start on the same profile asks the server about.

#include <QFile>

#include "app/shell/kept.h"
#include "platform/preferences.h"
#include "tests/support/full_disk.h"
#include "tests/support/two_games.h"

namespace {

constexpr char kDevice[] = "SHOGI_DENSHO_DEVICE";
constexpr char kSmallDisk[] = "SHOGI_DENSHO_SMALL_DISK";
// Spends the densho, and is the first to look for an opponent.
constexpr char kUser[] = "aoi";
constexpr char kOpponent[] = "ren";
constexpr char kFriendsKey[] = "matsu";
constexpr char kUse[] = "GameHistory/InsertDenshoUseHistory";
constexpr char kInformation[] = "Online/GetOnlineInfoList";
constexpr char kRecordCall[] = "OnlineRecord/GetOnlineRecordPlayIDOnlyList";
enum UseType { kUsed = 1, kGivenBack };

enum class Kind { Rated, Friend, FriendOnAFullDisk };

struct Case {
    const char* name;
    Kind kind;
    // Of the user.
    const char* locale;

    bool Friend() const { return kind != Kind::Rated; }
    // The game lost on a full disk is not kept, and offers no rematch.
    int Games() const { return kind == Kind::FriendOnAFullDisk ? 1 : 2; }
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// In a device's process.
class Device {
public:
    // Told the test's folder, the player's name and the stage.
    static std::optional<Device> Current() {
        const std::optional<QStringList> told = TwoGames(kDevice).Told();
        return told && told->size() == 3 ? std::optional(Device(*told)) : std::nullopt;
    }

    void Run(const Case& c) const {
        if (stage == "restart") return Restart(c);
        if (c.kind != Kind::FriendOnAFullDisk || name != kUser) return Play(c, folder + "/" + name);
        // The user's profile is on a small disk of its own, which it fills.
        const auto disk = OnASmallDisk(kSmallDisk, "8m");
        if (!disk) return;
        Play(c, *disk + "/profile", *disk);
        // The densho given back is on the disk.
        Preferences::OpenToRead(*disk + "/profile/preferences.json");
        EXPECT_EQ(Preferences::GetInt("DenshoSave"), 1);
        Preferences::Close();
    }

private:
    explicit Device(const QStringList& told) : folder(told[0]), name(told[1]), stage(told[2]) {}

    bool IsUser() const { return name == kUser; }
    QString Locale(const Case& c) const { return IsUser() ? c.locale : "ja_JP"; }

    void Play(const Case& c, const QString& profile, const QString& disk = {}) const {
        Player::Options options = AtTheTitleAs(name, Locale(c));
        options.profileFolder = profile;
        BoardPlayer player(options);
        TwoGames::LookForAnOpponent(player, folder + "/" + name + ".waiting", [&] {
            if (!c.Friend()) return player.Tap("online");
            // The first opens a room by the key, and the second enters it.
            const QString dialog = IsUser() ? "hostDialog" : "joinDialog";
            player.Tap("play");
            player.Tap("onlineTab");
            player.Tap(IsUser() ? "host" : "join");
            player.Type(dialog + "/key", kFriendsKey);
            player.Tap(dialog + "/enter");
        });
        for (int game = 1;; ++game) {
            PlayAGame(player, disk);
            if (game == c.Games()) break;
            const QPointer over = &player.Board<OnlineGameController>();
            ASSERT_TRUE(TwoGames::AwaitWithFrames([&] { return player.Sees("rematch"); }, 30));
            player.Tap("rematch");
            ASSERT_TRUE(TwoGames::AwaitWithFrames([&] { return !over && IsOnlineGameRunning(); }));
        }
        if (!disk.isEmpty()) {
            player.Tap("result/title");
            ASSERT_TRUE(TwoGames::AwaitWithFrames(
                [&] { return player.Scene() == "Title" && SaveData::Densho.Get() == 1; }, 60));
        }
        // Until the server has all the reports.
        ASSERT_TRUE(TwoGames::AwaitWithFrames([&] { return QFile::exists(folder + "/done"); }));
    }

    // On `disk`, the user's disk is full from the resignation until it has read why the densho waits.
    void PlayAGame(BoardPlayer& player, const QString& disk) const {
        const auto& game = player.Board<OnlineGameController>();
        // To the user's turn, from which a densho may be used.
        const bool userMovesFirst = IsUser() == OnlineManager::Instance->isSente;
        TwoGames::PlayOwnHalf(player, userMovesFirst ? "7776FU3334FU" : "7776FU3334FU2726FU");
        if (IsUser()) {
            ASSERT_TRUE(TwoGames::AwaitWithFrames([&] {
                if (!game.situationUsing && !player.Sees("denshoDialog")) player.Tap("densho");
                return player.Sees("denshoDialog");
            }));
            player.Tap("denshoDialog/use");
            ASSERT_EQ(SaveData::Densho.Get(), 0);
            if (!disk.isEmpty()) FillToTheLastByte(disk);
            player.Tap("resign");
            player.Tap("resignDialog/yes");
        }
        ASSERT_TRUE(TwoGames::AwaitWithFrames([&] { return game.gameEnd; }));
        if (IsUser() && !disk.isEmpty()) {
            ASSERT_TRUE(TwoGames::AwaitWithFrames([&] { return player.Sees("notStored"); }, 30));
            // Only what will happen: a friend's game changes no rating.
            EXPECT_EQ(player.TextOf("notStored"), Kept::NotStoredText("kept.friendResultDensho"));
            EXPECT_EQ(SaveData::Densho.Get(), 0);
            player.Screenshot("friendsDenshoOwed");
            ASSERT_TRUE(QFile::remove(disk + "/filler"));
            player.Tap("notStored/ok");
        } else if (IsUser()) {
            // Given back with the booking.
            EXPECT_TRUE(TwoGames::AwaitWithFrames([] { return SaveData::Densho.Get() == 1; }, 10));
        }
        player.Tap("skip");
        if (player.Sees("ratingPage")) player.Tap("ratingPage/next");
        player.Wait(2.5);
    }

    // Started again on its profile, at the title.
    void Restart(const Case& c) const {
        Player player({.locale = Locale(c), .scene = "Title", .profileFolder = folder + "/" + name});
        // Longer than the title takes to ask the server, should it have a reason to.
        (void)TwoGames::AwaitWithFrames([] { return false; }, 5);
        EXPECT_EQ(player.Scene(), "Title");
        EXPECT_FALSE(player.log.Holds("RoomIdあったので復元"));
        EXPECT_FALSE(player.log.Holds("ComebackError"));
    }

    QString folder, name, stage;
};

struct DenshoInTwoGames : TwoGamesTest<Case> {
    DenshoInTwoGames() : TwoGamesTest(kDevice) {}
    void SetUp() override {
        if (Device::Current()) return;
        OpenFor(kUser, kOpponent);
        // A densho may be used from the third move on.
        server->Sql().Run("UPDATE general_settings SET int1 = 2 WHERE id = 18");
    }

    void Start(const QString& name, const QString& stage) { TwoGamesTest::Start(name, {stage}); }
    // The play ids of the reports of that type, and of the games that the hub filed, in their order.
    QStringList Reported(UseType type) {
        return List(
            server->Sql().Value("SELECT group_concat(fields ->> 'play_id', ' ') FROM (SELECT fields FROM "
                                "reports WHERE action = ? "
                                "AND CAST(fields ->> 'use_type' AS INTEGER) = ? ORDER BY id)",
                                {kUse, type}));
    }
    QStringList Filed() {
        return List(
            server->Sql().Value("SELECT group_concat(play_id, ' ') FROM (SELECT play_id FROM "
                                "online_games GROUP BY play_id ORDER BY min(id))"));
    }
    static QStringList List(const QVariant& value) { return value.toString().split(' ', Qt::SkipEmptyParts); }
    // What the user's and the opponent's games have asked the server that a saved room, or a game in play,
    // would make them ask.
    int Asked() {
        int asked = 0;
        for (const char* action : {kInformation, kRecordCall}) asked += int(server->Forms(action).size());
        return asked;
    }
};

TEST_P(DenshoInTwoGames, IsReportedUnderTheGamesOwnIdAndAnEndedGameIsNotAskedAbout) {
    const Case c = GetParam();
    if (const auto device = Device::Current()) return device->Run(c);

    StartInTurn(kUser, kOpponent, {"play"});
    const int n = c.Games();
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            return Filed().size() == n && Reported(kUsed).size() == n && Reported(kGivenBack).size() == n;
        },
        TwoGames::kPatience));
    TwoGames::Touch(folder.filePath("done"));
    games.AwaitEnd(kUser, 0);
    games.AwaitEnd(kOpponent, 0);

    const QStringList filed = Filed();
    ASSERT_EQ(filed.size(), n);
    for (int game = 1; game <= n; ++game) EXPECT_TRUE(filed[game - 1].endsWith(QString("_%1").arg(game)));
    EXPECT_EQ(Reported(kUsed), filed);
    EXPECT_EQ(Reported(kGivenBack), filed);
    if (c.kind == Kind::FriendOnAFullDisk) return;

    // Started again after the rematch's end, neither game has anything to ask about.
    const int afterTheGames = Asked();
    Start(kUser, "restart");
    Start(kOpponent, "restart");
    games.AwaitEnd(kUser, 0);
    games.AwaitEnd(kOpponent, 0);
    EXPECT_EQ(Asked(), afterTheGames);
}

INSTANTIATE_TEST_SUITE_P(
    For, DenshoInTwoGames,
    testing::Values(Case{"RatedGames", Kind::Rated, "ja_JP"}, Case{"FriendsGames", Kind::Friend, "en_US"},
                    Case{"AFriendsGameOnAFullDisk_ja", Kind::FriendOnAFullDisk, "ja_JP"},
                    Case{"AFriendsGameOnAFullDisk_en", Kind::FriendOnAFullDisk, "en_US"},
                    Case{"AFriendsGameOnAFullDisk_zh", Kind::FriendOnAFullDisk, "zh_CN"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
