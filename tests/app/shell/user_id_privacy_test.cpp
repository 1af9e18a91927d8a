#include <QDirIterator>
#include <csignal>

#include "online/review/online_kansou_game_controller.h"
#include "persistence/storage/save_data.h"
#include "platform/preferences.h"
#include "tests/support/board_player.h"
#include "tests/support/online_match.h"
#include "tests/support/record_fixtures.h"
#include "tests/support/two_games.h"
#include "tests/support/victim.h"

namespace {

// The files under `folder`, other than the store that must hold the ids, that hold any of them.
QStringList FilesHolding(const QString& folder, const QStringList& ids) {
    QStringList holders;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        if (file.fileName().startsWith("preferences.json")) continue;
        QFile content(file.filePath());
        if (!content.open(QFile::ReadOnly)) continue;
        const QByteArray bytes = content.readAll();
        for (const QString& id : ids) {
            if (bytes.contains(id.toUtf8())) holders.append(file.fileName() + " holds " + id);
        }
    }
    return holders;
}

// Ids in the form that the server issues, and names that share nothing with them.
struct Someone {
    QString id, name, account;
};
const Someone kFirst{"5d41402a-bc4b-4a9f-8c1e-2a7f0c9e1b31", "Midori", "Aoi"};
const Someone kSecond{"9b3e6d14-70f2-4c55-a1d8-e64b5c3a7f02", "Sora", "Ren"};

// `me` signs in, takes a name on My page, plays a rated and a friend game on the hub against the other
// profile's game, looks at the rankings, opens the rated game's record and pins a tag to it, and makes and
// restores a backup.
void PlayAnEvening(const Player::Options& options, const Someone& me) {
    BoardPlayer player(options);
    player.Wait(1);

    player.Tap("myPage");
    player.WaitForScene("MyPage");
    player.Tap("rename");
    player.Type("nameDialog/name", me.name);
    player.Tap("nameDialog/ok");
    player.WaitUntil([&] { return player.log.Holds("Online/UpdateOnline2"); });
    player.PressBack();
    player.WaitForScene("Title");

    // Both games find each other, play to mate and leave the result for the title.
    const auto play = [&] {
        TwoGames::AwaitMatch(player);
        TwoGames::PlayOwnHalf(player, kQuickMate);
        ASSERT_TRUE(TwoGames::AwaitWithFrames([] { return OnlineManager::Instance->IsGameEnd(); }));
        player.Tap("skip");
        if (player.Sees("ratingPage")) player.Tap("ratingPage/next");
        player.Wait(2.5);
        TapInto(player, "title", "Title");
    };
    player.Tap("play");
    player.WaitForScene("NormalTikyokuSetup");
    player.Tap("onlineTab");
    player.Tap("start");
    player.Tap("signInDialog/signIn");
    player.Tap("testAccounts/" + me.account);
    play();

    player.Tap("play");
    player.WaitForScene("NormalTikyokuSetup");
    player.Tap("onlineTab");
    player.Tap("join");
    player.Type("joinDialog/key", "matsu");
    player.Tap("joinDialog/enter");
    play();

    TapInto(player, "ranking", "OnlineRanking");
    player.Wait(1);
    player.PressBack();
    player.WaitForScene("Title");

    OpenRecordsTab(player, 1);
    TapInto(player, "game1/review", "OnlineKansouGame");
    player.Board<OnlineKansouGameController>().SkipToTurn(2);
    player.Tap("showTags");
    player.Tap("tagDialog/create");
    player.Play("2726FU");
    player.Type("commentInput", "飛車先");
    TapInto(player, "saveTag", "OnlineKansouGame");
    TapInto(player, "leave", "KifuplaySetUp");
    player.PressBack();
    player.WaitForScene("Title");

    TapInto(player, "settings", "Setting");
    player.Tap("backup");
    player.Tap("backupMenu/save");
    player.Type("register/id", me.name.toLower() + "1");
    player.Type("register/password", "first123");
    player.Wait(0.2);
    player.Tap("register/send");
    player.Tap("backupDone/ok");
    player.Tap("backupMenu/restore");
    player.Type("restoreForm/id", me.name.toLower() + "1");
    player.Type("restoreForm/password", "first123");
    player.Tap("restoreForm/send");
    player.WaitFor("restored");
    player.Tap("restored/ok");
    player.WaitForScene("Title");
    EXPECT_EQ(SaveData::GenerateId.Get(), me.id);
    // The replies were logged, with the ids masked.
    for (const QString& line :
         QStringList{"Online/UpdateOnline2", "Social2/InsertUserSocial", "OnlineRecord/", "Ranking/",
                     "OnlineTag/InsertOnlineTag", "Create " + me.name}) {
        EXPECT_TRUE(player.log.Holds(line)) << line.toStdString();
    }
    player.Game().Quit();
}

Player::Options As(const Someone& me, const QString& folder) {
    return {.scene = "Title", .profileFolder = folder, .prepare = [me] {
                SaveData::GenerateId.Set(me.id);
                SaveData::UserName.Set("Guest");
            }};
}

TEST(UserIdPrivacy, NoFileOfEitherOnlinePlayerHoldsAnId) {
    TwoGames games("SHOGI_OTHER_PROFILE");
    if (const auto told = games.Told()) return PlayAnEvening(As(kSecond, told->value(0)), kSecond);

    const QTemporaryDir folder;
    const QString first = folder.filePath("first"), second = folder.filePath("second");
    {
        TestServer server;
        OpenOnlinePlay(server, kFirst.id);
        server.AddUser(kSecond.id);
        TwoGames::Share(server);
        games.Start(server, "second", {second}, folder.path());
        PlayAnEvening(As(kFirst, first), kFirst);
        games.AwaitEnd("second", 0);
        ASSERT_TRUE(games.OutputOf("second").contains("[  PASSED  ] 1 test"));
        // Both games were between the two of them, rated and with a friend.
        EXPECT_EQ(server.Sql()
                      .Value("SELECT group_concat(generate_id) FROM (SELECT DISTINCT generate_id FROM "
                             "online_games WHERE kifu = ? ORDER BY generate_id)",
                             {kQuickMate})
                      .toString(),
                  kFirst.id + "," + kSecond.id);
        EXPECT_EQ(server.Sql().Value("SELECT count(*) FROM online_games WHERE kifu = ?", {kQuickMate}), 4);
    }
    for (const QString& profile : {first, second}) {
        EXPECT_EQ(FilesHolding(profile, {kFirst.id, kSecond.id}), QStringList()) << profile.toStdString();
    }
}

}  // namespace

// The id is all that the server knows a player by: the log and the phone services' journal leave it out.
TEST(UserIdPrivacy, NoFileButTheStoreHoldsTheIssuedId) {
    if (const auto victim = Victim::Current()) {
        Player player({.profileFolder = victim->profileFolder});
        player.WaitForScene("Title");
        ASSERT_TRUE(Preferences::Flush());
        std::raise(SIGKILL);
    }

    TestServer server;
    const QTemporaryDir folder;
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));

    Player::Options options = GameAgainst(1);
    options.profileFolder = Victim::ProfileIn(folder);
    BoardPlayer player(options);
    const QString id = SaveData::GenerateId.Get();
    ASSERT_FALSE(id.isEmpty());
    player.WaitForTurn();
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.WaitUntil([&] { return !server.Forms("GameHistory/InsertGameNormal2").isEmpty(); });
    player.Wait(1);

    EXPECT_TRUE(player.log.Holds("id: ***, room: "));
    EXPECT_EQ(FilesHolding(options.profileFolder, {id}), QStringList());
}
