/*
 * Tests the server as a whole: its life across kills, restarts and a full store, and the error
 * texts it gives to bad calls. The first two tests run it as a separate process on a temporary
 * folder; the others use the fixture's server inside the test. GameServer::Post hands a form
 * straight to the server and so can send fields the client's own calls would not produce. SQL on
 * the same store prepares the cases and shows what an action left behind.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRegularExpression>

#include "persistence/webapi/content_api.h"
#include "persistence/webapi/online_tag_api.h"
#include "persistence/webapi/user_api.h"
#include "persistence/wire/wire_codec.h"
#include "tests/server/server_process.h"
#include "tests/server/signed_up.h"

namespace {

TEST(ServerProgram, AUserOutlivesTheGameAndAKilledServer) {
    const QTemporaryDir serverFolder, profileFolder;
    QString id;
    {
        // Both objects end with this block, while the two folders outlive it. The second server
        // and profile therefore find only what had reached the disk.
        const ServerProcess server(serverFolder.path());
        const TestProfile profile(profileFolder.path());
        ASSERT_TRUE(Await<BM::UserJson>(BM::User::Register));
        id = BM::User::GenerateId.Get();
        EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch());
    }
    const ServerProcess server(serverFolder.path());
    const TestProfile profile(profileFolder.path());
    EXPECT_EQ(Await<BM::UserJson>(BM::User::Login).value().user->generateId, id);
}

TEST(ServerProgram, MeetsAFileSizeLimitAsAFullStoreAndSaysWhy) {
    const QTemporaryDir serverFolder, profileFolder;
    const ServerProcess server(serverFolder.path());
    const TestProfile profile(profileFolder.path());
    // A first answer shows that the server is up before its files are measured.
    ASSERT_TRUE(Await<BM::TimeJson>(BM::Time::GetDatabaseTime));
    // No file of the store may grow from now on.
    qint64 largest = 0;
    for (const QFileInfo& file : QDir(serverFolder.path()).entryInfoList(QDir::Files))
        largest = std::max(largest, file.size());
    // prlimit changes the limit of the running process, so the server needs no restart.
    ASSERT_EQ(QProcess::execute("prlimit",
                                {"--pid", QString::number(server.Pid()), QString("--fsize=%1").arg(largest)}),
              0);
    EXPECT_FALSE(Await<BM::UserJson>(BM::User::Register));
    // "File too large" is the system's text for EFBIG. The kernel also sends SIGXFSZ, which ends a
    // process that neither handles nor ignores it, so the time call that follows shows that the
    // server lives on and still answers reads.
    EXPECT_FALSE(server.LogLines().filter("User/Register").filter(": File too large").isEmpty())
        << server.LogLines().join('\n').toStdString();
    EXPECT_TRUE(Await<BM::TimeJson>(BM::Time::GetDatabaseTime));
}

class GameServer : public SignedUp {
protected:
    // The reply's error text.
    QString Post(const QString& action, const Http::Form& form) {
        // The callback writes into this local and the text is read as soon as Serve returns. Use
        // Post only for actions that are answered within Serve.
        QByteArray reply;
        server.Game().Serve({action, form, [&](int, const QByteArray& body) { reply = body; }});
        return Wire::Unpack<WebReply>(reply).error;
    }
};

TEST_F(GameServer, LoginTellsOfTheDeveloperMarkAndRefusesStrangers) {
    EXPECT_EQ(Await<BM::UserJson>(BM::User::Login).value().user->debug, 0);
    server.Sql().Run("UPDATE users SET debug = 1 WHERE generate_id = 'ann'");
    // The mark is set after sign-up and reaches the client with the next reply that carries the
    // user, not only with a login.
    EXPECT_EQ(Await<BM::UserJson>(BM::User::UpdateGooglePlayGamesId, "g1").value().user->debug, 1);
    PlayAs("eve");
    EXPECT_FALSE(Await<BM::UserJson>(BM::User::Login));
}

TEST_F(GameServer, WhatItCannotDoGetsAnErrorText) {
    EXPECT_EQ(Post("Takeover/NoSuchAction", {}), "unknown action");
    EXPECT_EQ(Post("General/GetGeneralList", {}), "missing field type");
    // A number followed by other text is refused as a whole; the leading 1 is not taken for the
    // value.
    EXPECT_EQ(Post("General/GetGeneralList", {{"type", "1 OR 1"}}), "bad field type");
    EXPECT_EQ(Post("OnlineTag/GetOnlineTagAllList", {{"ng_id", "1_2) OR (1"}}), "bad field ng_id");
    // "users" is a real table, so existing is not enough for a table name to be accepted.
    EXPECT_EQ(Post("StageWinRate/GetStageWinRate", {{"tblName", "users"}, {"stageNum", "1"}}),
              "bad field tblName");
    // The failed query is reported in general words, without the store's own message.
    server.Sql().Run("DROP TABLE tips");
    EXPECT_EQ(Post("Tips/GetTips", {}), "server fault");
}

TEST_F(GameServer, ARefusedActionLeavesNothingHalfDone) {
    EXPECT_EQ(Post("Ranking/InsertRankingList2", {{"generate_id", "ann"},
                                                  {"user_name", "Ann"},
                                                  {"country", ""},
                                                  {"score", "999"},
                                                  {"score_daily", "1"}}),
              "bad field score");
    // The form also holds a valid name and daily score, and no row may have been written for them.
    EXPECT_EQ(server.Sql().Value("SELECT count(*) FROM ranked_users"), 0);
}

TEST_F(GameServer, HostileTextsAreOnlyTexts) {
    // Combines what could break a layer on the way: a closing quote and comment for SQL, ? and
    // :now for bound parameters, % + & for form encoding, a line break and Japanese letters.
    const QString hostile = "x'); DROP TABLE users; -- ? :now %+&\n将棋";
    OnlineTag::InsertOnlineTag(
        {.play_id = hostile, .owner_id = "ann", .name = hostile, .tag_comment = hostile});
    Deliver();
    EXPECT_EQ(Await<OnlineTagJson>(OnlineTag::GetOnlineTagPlayList, hostile)
                  .value()
                  .onlineTagList.at(0)
                  .tag_comment,
              hostile);
    // The condition in this text would match every tag if it became part of the query. As plain
    // text it matches no owner, and the call still succeeds with an empty list.
    EXPECT_TRUE(Await<OnlineTagJson>(OnlineTag::GetOnlineTagOwnerList, "' OR '1'='1")
                    .value()
                    .onlineTagList.isEmpty());
    EXPECT_EQ(Post("User/Login", {{"generateId", "' OR 1 --"}, {"appVer", ""}, {"model", ""}}),
              "unknown user");
    EXPECT_EQ(server.Sql().Value("SELECT count(*) FROM users"), 2);
}

TEST_F(GameServer, ARestartKeepsWhatWasEditedAndSeedsNothingAgain) {
    // Only row 5 is left, so any seeding at the next start would raise the count above 1.
    server.Sql().Run("DELETE FROM general_settings WHERE id != 5");
    ASSERT_TRUE(Await<BM::UserJson>(BM::User::Login));
    server.Stop();
    server.Start();
    EXPECT_EQ(server.Sql().Value("SELECT count(*) FROM general_settings"), 1);
    EXPECT_TRUE(Await<BM::UserJson>(BM::User::Login));
}

// A stopped server's ports are free for a moment unless it keeps them, and any socket may take one: a
// connection from this machine takes a free port as its own end. The server then cannot start again on it.
TEST_F(GameServer, WhileStoppedNoOtherSocketTakesItsPortsSoItStartsAgainOnThem) {
    // Read while the server runs, to compare with after the restart.
    const quint16 web = server.WebPort(), hub = server.HubPort();
    server.Stop();
    for (const quint16 port : {web, hub}) {
        const int stranger = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(port),
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        EXPECT_NE(bind(stranger, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << port;
        // errno has to be checked before close, which may change it.
        EXPECT_EQ(errno, EADDRINUSE);
        close(stranger);
    }
    server.Start();
    EXPECT_EQ(server.Game().Port(), web);
    EXPECT_EQ(server.Hub().Port(), hub);
    // The client was not told of the restart, so it reaches the server only if the address it
    // holds is still right.
    EXPECT_TRUE(Await<BM::UserJson>(BM::User::Login));
}

}  // namespace
