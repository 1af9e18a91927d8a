#include "persistence/webapi/online_tag_api.h"
#include "persistence/webapi/user_api.h"
#include "server/core/password_pace.h"
#include "server/game_server.h"
#include "tests/server/server_process.h"
#include "tests/server/signed_up.h"
#include "tests/support/backups.h"

namespace {

using namespace std::chrono_literals;
using Server::PasswordPace;

constexpr qint64 k64MiB = 64 << 20;

QByteArray Head(const QByteArray& requestLine, const QByteArray& headers = "") {
    return requestLine + "\r\nHost: localhost\r\n" + headers + "\r\n";
}

TEST(HostileRequests, WhatPassesTheBoundsIsRefusedBeforeItIsRead) {
    const QTemporaryDir folder;
    const ServerProcess server(folder.path());
    const QByteArray save = "POST /Shogi/Takeover/SaveBeforeTakeOver HTTP/1.1";
    const struct {
        QByteArray request;
        qint64 more;
        int status;
        const char* error;
    } refused[] = {
        {Head(save, "Content-Length: 67108864\r\n"), k64MiB, 413, "the body is too long"},
        {Head(save, "Content-Length: 67108864\r\nExpect: 100-continue\r\n"), 0, 413, "the body is too long"},
        {Head(save, "Transfer-Encoding: chunked\r\n"), 0, 411, "a body needs its length"},
        {Head(save, "Content-Length: 12\r\nContent-Length: 13\r\n"), 0, 400, "bad body length"},
        {Head("GET /collect?v=" + QByteArray(1 << 20, 'a') + " HTTP/1.1"), 0, 431,
         "the request's head is too long"},
        {Head("NONSENSE"), 0, 400, "not a request"},
    };
    for (const auto& [request, more, status, error] : refused) {
        const RawAnswer answer = Exchange(server.port, request, more);
        EXPECT_EQ(answer.status, status) << request.left(80).toStdString();
        EXPECT_EQ(answer.error, error);
    }
    const TestProfile profile;
    EXPECT_TRUE(Await<BM::UserJson>(BM::User::Register));
}

TEST(HostileRequests, ASlowRequestIsCutOffAndAKeptConnectionServesTheNext) {
    const QTemporaryDir folder;
    Server::GameServer server({.dataFolder = folder.path(), .limits = {.requestSeconds = 1}});
    const RawAnswer slow = Exchange(
        server.Port(), Head("POST /Shogi/User/Register HTTP/1.1", "Content-Length: 100\r\n") + "language");
    EXPECT_EQ(slow.status, 408);
    EXPECT_EQ(slow.error, "the request took too long");

    // Two requests in one write are answered in turn.
    const QByteArray body = Http::Encode({{"language", "ja"}, {"appVer", "1"}, {"model", "m"}});
    const QByteArray registration = Head("POST /Shogi/User/Register HTTP/1.1",
                                         "Content-Length: " + QByteArray::number(body.size()) + "\r\n") +
                                    body;
    EXPECT_EQ(Exchange(server.Port(), registration + registration).status, 200);
    EXPECT_EQ(server.Store().Value("SELECT count(*) FROM users"), 2);
}

TEST(HostileRequests, ReportsOfStrangersAndSnapshotsThatDoNotReadGetAnErrorText) {
    const QTemporaryDir folder;
    QString id;
    {
        const ServerProcess server(folder.path());
        const TestProfile profile;
        ASSERT_TRUE(Await<BM::UserJson>(BM::User::Register));
        id = BM::User::GenerateId.Get();
        const auto event = [](const QString& user) {
            return Http::Form{
                {"generate_id", user}, {"event_id", "1"}, {"item_id", "2"}, {"user_name", "Forged Winner"}};
        };
        const auto feedback = [](const QString& user) {
            return Http::Form{{"generate_id", user}, {"type", "1"}, {"comment", "hello"}};
        };
        const auto snapshot = [&id](const QString& data, const QString& version) {
            return Http::Form{{"generate_id", id}, {"data", data}, {"savedata_ver", version}};
        };
        const struct {
            const char* action;
            Http::Form form;
            const char* error;
        } calls[] = {
            {"GameHistory/InsertUserEvent2", event("forged"), "unknown user"},
            {"GameHistory/InsertUserEvent2", event(""), "unknown user"},
            {"FeedBack/Send", feedback("forged"), "unknown user"},
            {"ErrorCode/InsertErrorCode",
             {{"code", "14"}, {"generate_id", "forged"}, {"int1", "-1"}, {"string1", ""}, {"app_ver", "1"}},
             "unknown user"},
            {"Takeover/SaveBeforeTakeOver", snapshot("not a snapshot", "1"), "data is no snapshot"},
            {"Takeover/SaveBeforeTakeOver", snapshot("{}", "1.5"), "bad field savedata_ver"},
            {"FeedBack/Send", feedback(""), ""},
            {"FeedBack/Send", feedback(id), ""},
            {"Takeover/SaveBeforeTakeOver", snapshot(R"({"Diamond":3})", "1"), ""},
        };
        for (const auto& [action, form, error] : calls) {
            const RawAnswer answer = PostForm(server.port, action, form);
            EXPECT_EQ(answer.status, 200);
            EXPECT_EQ(answer.error, error) << action;
        }
        EXPECT_EQ(Await<BM::UserJson>(BM::User::Login).value().user->generateId, id);
    }
    Server::Database store(folder.path() + "/server.sqlite", Clock::Now());
    EXPECT_EQ(store.Value("SELECT count(*) FROM reports WHERE action = 'FeedBack/Send'"), 2);
    EXPECT_EQ(store.Value("SELECT count(*) FROM reports WHERE action != 'FeedBack/Send'"), 0);
    EXPECT_EQ(store.Value("SELECT group_concat(data) FROM replaced_saves"), R"({"Diamond":3})");
    EXPECT_EQ(store.Value("SELECT count(*) FROM users"), 1);
}

TEST(PasswordPace, ChecksAfterAFewFailuresWaitLongerEachTimeUpToALimit) {
    PasswordPace pace;
    PasswordPace::Time now{};
    const QStringList keys{"name aoi1", "address 127.0.0.1"};
    QList<qint64> waits;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const auto wait = pace.Book(keys, now);
        waits.append(wait.count());
        now += wait;
        pace.Record(keys, false, now);
    }
    EXPECT_EQ(waits, QList<qint64>({0, 0, 0, 1000, 2000, 4000, 8000, 16000, 30000, 30000}));

    // Checks booked at once follow one another.
    EXPECT_EQ(pace.Book(keys, now).count(), 30'000);
    EXPECT_EQ(pace.Book(keys, now).count(), 60'000);

    // Another name from the same address waits as long; a success clears only the name.
    const PasswordPace::Time later = now + 60s;
    EXPECT_GT(pace.Book({"name ren1", "address 127.0.0.1"}, later).count(), 0);
    pace.Record(keys, true, later);
    EXPECT_EQ(pace.Book({"name aoi1", "address ::1"}, later).count(), 0);
    EXPECT_GT(pace.Book({"name other", "address 127.0.0.1"}, later).count(), 0);

    // What lies far back is forgotten.
    EXPECT_EQ(pace.Book({"name ren1", "address 127.0.0.1"}, later + PasswordPace::kMemory + 5min).count(), 0);
}

struct BackupGuesses : testing::Test {
    TestServer server;
    TestProfile profile;
    LogRecorder log;
    QString uid = InsertBackup("aoi1", "{}");
};

TEST_F(BackupGuesses, WrongPasswordsAreLoggedAsRefusalsWithoutTheValueAndLaterChecksWait) {
    for (int guess = 0; guess < PasswordPace::kFreeFailures; ++guess) {
        EXPECT_FALSE(TransferBackup("aoi1", QString("hunter%1").arg(guess)));
    }
    EXPECT_EQ(log.lines.filter("LoadFromNameAndPassword refused: a wrong password").size(),
              PasswordPace::kFreeFailures);
    EXPECT_TRUE(log.lines.filter("hunter").isEmpty());

    // The next check of that name is answered only once its wait is over, whatever its password.
    QByteArray reply;
    server.Game().Serve({"Takeover/CheckPassword",
                         {{"uid", uid}, {"password", "secret12"}},
                         [&](int, const QByteArray& body) { reply = body; },
                         QHostAddress::LocalHost});
    EXPECT_TRUE(reply.isEmpty());
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return !reply.isEmpty(); }, 10));
    EXPECT_TRUE(Wire::Unpack<BM::TakeoverCustomJson>(reply).isPassword);
    EXPECT_TRUE(log.Holds("Takeover/CheckPassword waits"));
    EXPECT_EQ(TransferBackup("aoi1")->takeover->data, "{}");
}

class TagVotes : public SignedUp {
protected:
    TagVotes() {
        OnlineTag::InsertOnlineTag(
            {.play_id = "g1", .owner_id = "bob", .name = "Bob", .tag_comment = "mine"});
        Deliver();
    }

    bool Changes(auto call, const auto&... arguments) {
        return Await<OnlineTagJson>(call, 1, "g1", arguments...).has_value();
    }
    OnlineTagDto Tag() {
        return Await<OnlineTagJson>(OnlineTag::GetOnlineTagPlayList, "g1").value().onlineTagList.value(0);
    }
};

TEST_F(TagVotes, OnlyTheOwnerChangesATagAndEachOtherUserLikesItOnce) {
    for (int like = 0; like < 5; ++like) EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagLikeUP));
    EXPECT_EQ(server.LastField("OnlineTag/UpdateOnlineTagLikeUP", "generate_id"), "ann");
    EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagNG));
    EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagNG));
    EXPECT_FALSE(Changes(OnlineTag::UpdateOnlineTagOwner, "Ann", 0, "", "taken over"));
    EXPECT_FALSE(Changes(OnlineTag::UpdateOnlineTagDelete));
    PlayAs("eve");
    EXPECT_FALSE(Changes(OnlineTag::UpdateOnlineTagLikeUP));
    EXPECT_EQ(Tag().like_count, 1);
    EXPECT_EQ(server.Sql().Value("SELECT ng_count FROM tags"), 1);

    PlayAs("bob");
    EXPECT_FALSE(Changes(OnlineTag::UpdateOnlineTagLikeUP));
    EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagOwner, "Bob", 0, "", "still mine"));
    EXPECT_EQ(Tag().tag_comment, "still mine");
    EXPECT_EQ(Tag().like_count, 1);
    EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagDelete));
    EXPECT_EQ(server.Sql().Value("SELECT count(*) FROM tag_votes"), 0);
}

}  // namespace
