/*
 * Puts malformed, oversized, slow and excessive traffic on a server and checks that it is refused,
 * delayed or logged while other callers are still served. Raw sockets carry what has to break
 * HTTP, and Loopback picks the sender's address, since connection caps, log pace and password
 * waits are counted by address. Log lines are written later than the answers, so tests wait for
 * them in real time or drain the queue. The PasswordPace tests pass in their own time instead. The
 * last two fixtures check password waits and tag votes through the client's calls.
 */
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

// 64 times 1,048,576 is 67,108,864 bytes, the same number the Content-Length headers below
// declare.
constexpr qint64 k64MiB = 64 << 20;

// Each entry in headers must bring its own CRLF, because the last CRLF here is the empty line that
// ends the head. A body can be appended to the result.
QByteArray Head(const QByteArray& requestLine, const QByteArray& headers = "") {
    return requestLine + "\r\nHost: localhost\r\n" + headers + "\r\n";
}

TEST(HostileRequests, WhatHttpRefusesOrWhatPassesTheBoundsIsRefusedBeforeItIsReadAndLogged) {
    const QTemporaryDir folder;
    const ServerProcess server(folder.path());
    const QByteArray save = "POST /Shogi/Takeover/SaveBeforeTakeOver HTTP/1.1";
    // One row for each way to be refused. The first sends the 64 MiB it declares; the second
    // declares as much but asks with Expect first and sends none, so the refusal must come from
    // the header alone.
    const struct {
        QByteArray request;
        qint64 more;
        int status;
        const char* error;  // none where the network library answers with a text of its own
        // Kept apart from error because the log must give the server's reason even where the reply
        // does not, as for "+12".
        const char* logged;
    } refused[] = {
        {Head(save, "Content-Length: 67108864\r\n"), k64MiB, 413, "the body is too long",
         "the body is too long"},
        {Head(save, "Content-Length: 67108864\r\nExpect: 100-continue\r\n"), 0, 413, "the body is too long",
         "the body is too long"},
        {Head(save, "Transfer-Encoding: chunked\r\n"), 0, 411, "a body needs its length",
         "a body needs its length"},
        {Head(save, "Content-Length: 12\r\nContent-Length: 13\r\n"), 0, 400, "bad body length",
         "bad body length"},
        {Head(save, "Content-Length: 0012\r\n"), 0, 400, "bad body length", "bad body length"},
        {Head(save, "Content-Length: +12\r\n"), 0, 400, nullptr, "bad body length"},
        {Head(save, "X-Note: a\r\n Content-Length: 12\r\n"), 0, 400, "a malformed header",
         "a malformed header"},
        {Head(save, "Content-Length : 12\r\n"), 0, 400, "a malformed header", "a malformed header"},
        {Head(save, "Content-Length:\r\n 12\r\n"), 0, 400, "a malformed header", "a malformed header"},
        {Head(save, "X-Note: a\rContent-Length: 12\r\n"), 0, 400, "a malformed header", "a malformed header"},
        {Head("POST /Shogi/Takeover/SaveBeforeTakeOver HTTP/1.9"), 0, 400, "not a request", "not a request"},
        {Head("GET /collect HTTP/1.1", "X-Note: " + QByteArray(20 << 10, 'a') + "\r\n"), 0, 431,
         "the request's head is too long", "the request's head is too long"},
        {Head("GET /collect?v=" + QByteArray(1 << 20, 'a') + " HTTP/1.1"), 0, 414, nullptr,
         "the request's target is too long"},
        {"POST /Shogi/User/Login HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 0, 400, nullptr,
         "a request without a Host"},
    };
    for (int from = 0; const auto& [request, more, status, error, logged] : refused) {
        const RawAnswer answer = Exchange(server.port, request, more, 30, Loopback(1, ++from));
        EXPECT_EQ(answer.status, status) << request.left(80).toStdString();
        if (error) {
            EXPECT_EQ(answer.error, error);
        }
    }
    // Each from an address of its own, since the log takes only a few lines a second from one.
    for (int from = 1; from <= std::ssize(refused); ++from) {
        const auto& [request, more, status, error, logged] = refused[from - 1];
        const QString line =
            QString("Server: refused %1 to 127.0.1.%2: %3").arg(status).arg(from).arg(logged);
        const auto logs = [&server, line] { return !server.LogLines().filter(line).isEmpty(); };
        EXPECT_TRUE(TestClock::AwaitInRealTime(logs, 5)) << line.toStdString();
    }
    // A line that is no request line is closed unanswered, and logged all the same, also after a request.
    const QByteArray collect = Head("GET /collect?v=1 HTTP/1.1");
    // The first text is garbage alone, the second a valid request with garbage behind it on the
    // same connection.
    for (int from = 100;
         const QByteArray& request : {QByteArray("NONSENSE\r\n\r\n"), collect + "NONSENSE\r\n"}) {
        const auto garbage = Open(server.port, Loopback(1, from), request);
        EXPECT_TRUE(
            TestClock::AwaitInRealTime([&] { return garbage->state() == QTcpSocket::UnconnectedState; }, 5));
        // From address 100 no 200 is expected, from 101 exactly one, for the valid request. The
        // address is counted up only in the line below, so this check has to come before it.
        EXPECT_EQ(garbage->readAll().count("HTTP/1.1 200"), from - 100);
        const QString line = QString("refused 400 to 127.0.1.%1: not a request").arg(from++);
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return !server.LogLines().filter(line).isEmpty(); }, 5))
            << line.toStdString();
    }
    // Ordinary ends of a connection are none.
    EXPECT_EQ(Exchange(server.port, collect + collect, 0, 5, Loopback(1, 102)).status, 200);
    // HTTP/1.0 closes the connection after its answer, unlike the pair of HTTP/1.1 requests above.
    EXPECT_EQ(Exchange(server.port, Head("GET /collect?v=1 HTTP/1.0"), 0, 5, Loopback(1, 103)).status, 200);
    // Lines that end in a bare LF are taken as HTTP allows.
    EXPECT_EQ(Exchange(server.port, "GET /collect?v=1 HTTP/1.1\nHost: localhost\n\n", 0, 5).status, 200);
    const TestProfile profile;
    EXPECT_TRUE(Await<BM::UserJson>(BM::User::Register));
    EXPECT_EQ(server.LogLines().filter(QRegularExpression(R"(127\.0\.1\.10[23]: not a request)")),
              QStringList());
}

TEST(HostileRequests, ASlowRequestIsCutOffAndAKeptConnectionServesTheNext) {
    const QTemporaryDir folder;
    const LogRecorder log;
    // A limit of one second keeps the test short.
    Server::GameServer server({.dataFolder = folder.path(), .limits = {.requestSeconds = 1}});
    const QByteArray slowHead = "POST /Shogi/User/Register HTTP/1.1\r\nHost: localhost\r\n";
    // The first request has a whole head but only 8 of its 100 body bytes; the second never sends
    // the empty line that ends a head. Both must run into the same limit.
    for (const QByteArray& slow :
         {Head("POST /Shogi/User/Register HTTP/1.1", "Content-Length: 100\r\n") + "language", slowHead}) {
        const RawAnswer answer = Exchange(server.Port(), slow);
        EXPECT_EQ(answer.status, 408);
        EXPECT_EQ(answer.error, "the request took too long");
    }
    // The line is written on the server's thread, from a queue.
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] { return log.Holds("Server: refused 408 to 127.0.0.1: the request took too long"); }, 5));

    // Two requests in one write are answered in turn.
    const QByteArray registration =
        Post("User/Register", {{"language", "ja"}, {"appVer", "1"}, {"model", "m"}});
    // Only the first answer is checked here; the two rows in users below prove that the second
    // request was served too.
    EXPECT_EQ(Exchange(server.Port(), registration + registration).status, 200);
    // The second is read only once the first has been answered, so it may still be on its way.
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] { return server.Store().Value("SELECT count(*) FROM users") == 2; }, 10));
}

TEST(HostileClients, ConnectionsBeyondTheCapOfAnAddressAreRefusedAndLogged) {
    const QTemporaryDir folder;
    const LogRecorder log;
    Server::GameServer server({.dataFolder = folder.path(), .limits = {.mostFromOneAddress = 3}});
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int connection = 0; connection < 3; ++connection)
        held.push_back(Open(server.Port(), Loopback(0, 5), ""));
    // All three must be connected before the fourth tries, or it could take one of their places.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] {
        return std::ranges::all_of(
            held, [](const auto& socket) { return socket->state() == QTcpSocket::ConnectedState; });
    }));
    // The caller sees status 0, that is no HTTP answer, while the log names the refusal 503.
    EXPECT_EQ(Exchange(server.Port(), Head("GET /collect?v=1 HTTP/1.1"), 0, 5, Loopback(0, 5)).status, 0);
    // The line is written on the server's thread, from a queue.
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] { return log.Holds("Server: refused 503 to 127.0.0.5: too many connections"); }, 5));
    // A different address gets through at the same moment, so the cap belongs to the address and
    // not to the server.
    EXPECT_EQ(Exchange(server.Port(), Head("GET /collect?v=1 HTTP/1.1"), 0, 5, Loopback(0, 6)).status, 200);
    // Destroying the socket closes it, but the server learns of that a little later. The call is
    // therefore repeated until it succeeds.
    held.pop_back();
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            return Exchange(server.Port(), Head("GET /collect?v=1 HTTP/1.1"), 0, 5, Loopback(0, 5)).status ==
                   200;
        },
        10));
}

TEST(HostileClients, SlowConnectionsAndAFloodOfBackupStoresLeaveALoginAnsweredBeforeThem) {
    const QTemporaryDir folder;
    const ServerProcess server(folder.path());
    const TestProfile profile;
    ASSERT_TRUE(Await<BM::UserJson>(BM::User::Register));

    std::vector<std::unique_ptr<QTcpSocket>> slow, stores;
    for (int connection = 0; connection < 300; ++connection) {
        slow.push_back(Open(server.port, Loopback(2, connection / 30 + 1),
                            Head("POST /Shogi/User/Login HTTP/1.1", "Content-Length: 100\r\n") + "generate"));
    }
    // Each from an address of its own, so that none waits for the pace of stores.
    for (int store = 0; store < 20; ++store) {
        stores.push_back(
            Open(server.port, Loopback(3, store + 1),
                 Post("Takeover/InsertData", {{"generateId", ""},
                                              {"name", QString("st%1").arg(store, 2, 10, QChar('0'))},
                                              {"password", "secret12"},
                                              {"data", "{}"},
                                              {"savedata_ver", "1"}})));
    }
    // The last store must have left the client's buffer before the login is sent, or the login
    // would not really come after the flood.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return stores.back()->bytesToWrite() == 0; }, 5));
    // Counts the stores that have an answer. waitForReadyRead(0) lets a socket take in what has
    // arrived without blocking; without it bytesAvailable could stay at its old value.
    const auto answered = [&] {
        return std::ranges::count_if(stores, [](const auto& socket) {
            socket->waitForReadyRead(0);
            return socket->bytesAvailable() > 0;
        });
    };
    ASSERT_TRUE(Await<BM::UserJson>(BM::User::Login));
    // At least one store is still open when the login's answer is in, so the login did not queue
    // behind them all.
    EXPECT_LT(answered(), 20);
    // The stores were only overtaken: every one of the twenty is answered in the end.
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return answered() == 20; }, 20));
}

TEST(HostileClients, AClientThatNeverReadsStopsBeingServedAtTheBoundOfItsConnection) {
    const QTemporaryDir folder;
    const ServerProcess server(folder.path());
    const TestProfile profile;
    // The backup holds 204,800 letters, so 300 loads of it ask for more than 61 million bytes, far
    // beyond what a connection's buffers should take in.
    const QString uid = InsertBackup("aoi1", QString(R"({"a":"%1"})").arg(QString(200 << 10, 'x')));
    QByteArray pipeline;
    for (int load = 0; load < 300; ++load) pipeline += Post("Takeover/LoadFromUid", {{"uid", uid}});
    const QHostAddress from = Loopback(4, 1);
    const auto reader = Open(server.port, from, pipeline);
    // With a read buffer of one byte the socket stops taking data from the system. The system's
    // buffers then fill up and the server can no longer write.
    reader->setReadBufferSize(1);
    (void)TestClock::AwaitInRealTime([] { return false; }, 3);
    // The log takes only a few lines a second from one address and counts the others in the next, which a
    // call from the reader's address brings out.
    QRegularExpressionMatch unlogged;
    // Every try sends one harmless call from the reader's address, until a log line for it also
    // tells how many lines were left out. That count is kept for the sum below.
    ASSERT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            (void)Exchange(server.port, Head("GET /collect?v=1 HTTP/1.1"), 0, 5, from);
            const QStringList lines = server.LogLines().filter("Analytics/Collect from 127.0.4.1 (and");
            return !lines.isEmpty() &&
                   (unlogged = QRegularExpression(R"(\(and (\d+) lines)").match(lines.last())).hasMatch();
        },
        10));
    // Adds the lines that were written to the number that the log only counted, since either alone
    // would come out too low.
    const qsizetype served = server.LogLines().filter("Server: Takeover/LoadFromUid from 127.0.4.1").size() +
                             unlogged.captured(1).toInt();
    EXPECT_GT(served, 0);
    // Half of the 300 requests. A server that went on reading and answering for a client that
    // takes nothing would get past this.
    EXPECT_LT(served, 150);
    // Another client is still served, and from the same backup.
    EXPECT_TRUE(ServerKnowsUid(uid));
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
        // Refers to id, which the registration above has already set.
        const auto snapshot = [&id](const QString& data, const QString& version) {
            return Http::Form{{"generate_id", id}, {"data", data}, {"savedata_ver", version}};
        };
        // The refused calls come first and the three accepted ones, marked by an empty error,
        // last. An empty user is refused for an event but accepted for feedback, which may be sent
        // without signing up.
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
            {"Takeover/SaveBeforeTakeOver", snapshot(R"({"UserName":"\ud83d"})", "1"),
             "data holds a lone half of a UTF-16 pair, which no device can store"},
            {"Takeover/SaveBeforeTakeOver", snapshot("{}", "1.5"), "bad field savedata_ver"},
            {"FeedBack/Send", feedback(""), ""},
            {"FeedBack/Send", feedback(id), ""},
            {"Takeover/SaveBeforeTakeOver", snapshot(R"({"Diamond":3})", "1"), ""},
        };
        for (const auto& [action, form, error] : calls) {
            const RawAnswer answer = PostForm(server.port, action, form);
            // A refusal by an action is still HTTP status 200; only the error text in the body
            // tells it from a success.
            EXPECT_EQ(answer.status, 200);
            EXPECT_EQ(answer.error, error) << action;
        }
        EXPECT_EQ(Await<BM::UserJson>(BM::User::Login).value().user->generateId, id);
    }
    // Opens the store file directly, after the block above has ended the server that was using it.
    Server::Database store(folder.path() + "/server.sqlite", Clock::Now());
    // The two are the feedback without a user and the one from the registered user; the forged one
    // left no row.
    EXPECT_EQ(store.Value("SELECT count(*) FROM reports WHERE action = 'FeedBack/Send'"), 2);
    EXPECT_EQ(store.Value("SELECT count(*) FROM reports WHERE action != 'FeedBack/Send'"), 0);
    // Of four snapshots only the last was kept, so a refused one is not stored even in part.
    EXPECT_EQ(store.Value("SELECT group_concat(data) FROM replaced_saves"), R"({"Diamond":3})");
    // Naming an unknown user in a report must not create that user.
    EXPECT_EQ(store.Value("SELECT count(*) FROM users"), 1);
}

TEST(PasswordPace, ChecksAfterAFewFailuresWaitLongerEachTimeUpToALimit) {
    PasswordPace pace;
    PasswordPace::Time now{};
    const QStringList keys{"name aoi1", "address 127.0.0.1"};
    QList<qint64> waits;
    // Each round books a check, lets exactly its wait pass, frees the place and records a failure.
    // The wait of a round thus depends on the failures before it.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const auto wait = pace.Book(keys, now).value();
        waits.append(wait.count());
        now += wait;
        pace.Release(keys);
        pace.Record(keys, false, now);
    }
    // Three failures are free. The wait then doubles from 1000 ms to 16000 ms, and the next step
    // of 32000 is cut to 30000.
    EXPECT_EQ(waits, QList<qint64>({0, 0, 0, 1000, 2000, 4000, 8000, 16000, 30000, 30000}));

    // Checks booked at once wait no longer than one pace, and only a few of them wait.
    for (int waiting = 0; waiting < PasswordPace::kMostWaiting; ++waiting)
        EXPECT_EQ(pace.Book(keys, now), PasswordPace::kLongestWait);
    // One booking too many gets no value at all, where a longer wait might be expected.
    EXPECT_FALSE(pace.Book(keys, now));
    // Release gives back one place, which the next booking takes at once.
    pace.Release(keys);
    EXPECT_EQ(pace.Book(keys, now), PasswordPace::kLongestWait);
    // Frees as many places as are held: kMostWaiting booked, one released and one booked again.
    for (int waiting = 0; waiting < PasswordPace::kMostWaiting; ++waiting) pace.Release(keys);

    // Another name from the same address waits as long; a success clears only the name.
    const PasswordPace::Time later = now + 45s;
    // The name is new and only the address has failed, so the longer wait of the two keys decides.
    EXPECT_GT(pace.Book({"name ren1", "address 127.0.0.1"}, later)->count(), 0);
    pace.Record(keys, true, later);
    // Pairs the cleared name with a fresh address, while the next line pairs the failed address
    // with a fresh name. Each result can then come from one key only.
    EXPECT_EQ(pace.Book({"name aoi1", "address ::1"}, later)->count(), 0);
    EXPECT_GT(pace.Book({"name other", "address 127.0.0.1"}, later)->count(), 0);

    // What lies far back is forgotten.
    EXPECT_EQ(pace.Book({"name ren1", "address 127.0.0.1"}, later + PasswordPace::kMemory + 5min)->count(),
              0);
}

TEST(PasswordPace, OfTooManyTrailsTheLongestUntouchedAreForgottenAndNoOthers) {
    PasswordPace pace;
    const PasswordPace::Time now{};
    const QStringList victim{"name aoi1"};
    // Just enough failures that the next check of this name has to wait, which is how the test
    // later sees whether its trail was kept.
    for (int failure = 0; failure < PasswordPace::kFreeFailures; ++failure) pace.Record(victim, false, now);
    // With the victim there is one trail more than may be kept, so one has to go. All records
    // carry the same time, so time alone cannot tell which was touched last.
    for (int stranger = 0; stranger < PasswordPace::kMostTrails; ++stranger) {
        pace.Record({QString("name guess%1").arg(stranger)}, false, now);
        // Touches the victim again at 0, 1000, 2000 and so on, so that it is never the one longest
        // untouched.
        if (stranger % 1000 == 0) pace.Record(victim, false, now);
    }
    EXPECT_EQ(pace.Trails(), PasswordPace::kMostTrails);
    EXPECT_GT(pace.Book(victim, now)->count(), 0);
    EXPECT_EQ(pace.Book({"name guess0"}, now)->count(), 0);
}

TEST(BackupPasswords, AfterThreeQueuedWrongGuessesTheOwnersCheckWaitsNoLongerThanOnePace) {
    const QTemporaryDir folder;
    PasswordPace::Time now{};
    // The server takes its steady time from now, which moves only where the test adds to it.
    // Answers still arrive in real time.
    Server::GameServer server({.dataFolder = folder.path(), .steadyNow = [&] { return now; }});
    const LogRecorder log;
    int answers = 0;
    QString lastError;
    const auto call = [&](const char* action, const Http::Form& form, const QHostAddress& from) {
        server.Serve({action, form,
                      [&](int, const QByteArray& body) {
                          ++answers;
                          lastError = Wire::Unpack<WebReply>(body).error;
                      },
                      from});
    };
    const auto guess = [&](const QString& password, const QHostAddress& from = QHostAddress::LocalHost) {
        call("Takeover/LoadFromNameAndPassword",
             {{"generateId", ""}, {"name", "aoi1"}, {"password", password}, {"savedata_ver", "1"}}, from);
    };
    call("Takeover/InsertData",
         {{"generateId", ""},
          {"name", "aoi1"},
          {"password", "secret12"},
          {"data", "{}"},
          {"savedata_ver", "1"}},
         QHostAddress::LocalHost);
    // Enough failures of the name, far apart, for the longest pace; each from an address of its own, which
    // keeps its share of the log.
    for (int failure = 0; failure < 8; ++failure) {
        // The insert was the first answer, so before guess number failure there must be failure +
        // 1 of them. Moving the clock sooner would mix two checks.
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return answers == failure + 1; }, 10));
        // A second more than the longest wait, so each guess is due at once and can be answered
        // within the ten real seconds.
        now += 31s;
        guess("hunter2", QHostAddress(QString("127.0.0.%1").arg(failure + 10)));
    }
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return answers == 9; }, 10));
    const auto waits = [&] {
        // Writes out the queued lines first; otherwise the newest waits could be missing from
        // log.lines.
        LogQueue::Shared().Drain();
        QList<int> waits;
        // The milliseconds are the fifth word from the end, so rewording the end of this log line
        // breaks the parsing.
        for (const QString& line : log.lines.filter("LoadFromNameAndPassword from 127.0.0.1 waits"))
            waits.append(line.section(' ', -5, -5).toInt());
        return waits;
    };
    // The clock stands still here, so all four checks are booked at the same moment, with the
    // owner's right password last.
    for (int queued = 0; queued < 3; ++queued) guess("hunter2");
    guess("secret12");
    // Four waits of 30000 ms: the owner's check does not add up the three before it to 120000.
    EXPECT_EQ(waits(), QList<int>(4, 30'000));
    // A check beyond those that wait from one address is answered at once, but not one from elsewhere.
    guess("hunter3");
    // Nine earlier answers and this refusal make ten, so the four queued checks are still open.
    EXPECT_EQ(answers, 10);
    EXPECT_EQ(lastError, "too many calls of this kind wait; try again later");
    guess("secret12", QHostAddress("127.0.0.30"));
    // No new answer means that the check was queued and not refused. It still has to wait, because
    // the failures of the name count from every address.
    EXPECT_EQ(answers, 10);
    LogQueue::Shared().Drain();
    EXPECT_TRUE(log.Holds("LoadFromNameAndPassword from 127.0.0.30 waits 30000 ms"));
}

struct BackupGuesses : testing::Test {
    TestServer server;
    TestProfile profile;
    LogRecorder log;
    // Comes last, since the insert needs the server and the profile.
    QString uid = InsertBackup("aoi1", "{}");
};

TEST_F(BackupGuesses, WrongPasswordsAreLoggedAsRefusalsWithoutTheValueAndLaterChecksWait) {
    for (int guess = 0; guess < PasswordPace::kFreeFailures; ++guess) {
        EXPECT_FALSE(TransferBackup("aoi1", QString("hunter%1").arg(guess)));
    }
    // The line gives the reason for each failed guess; the check after it makes sure that the
    // guessed password itself is nowhere in the log.
    EXPECT_EQ(log.lines.filter("LoadFromNameAndPassword from 127.0.0.1 refused: a wrong password").size(),
              PasswordPace::kFreeFailures);
    EXPECT_TRUE(log.lines.filter("hunter").isEmpty());

    // The next check of that name is answered only once its wait is over, whatever its password.
    QByteArray reply;
    // Another action, which names the backup by uid and brings the right password, still meets the
    // wait that the guesses by name built up.
    server.Game().Serve({"Takeover/CheckPassword",
                         {{"uid", uid}, {"password", "secret12"}},
                         [&](int, const QByteArray& body) { reply = body; },
                         QHostAddress::LocalHost});
    // Serve has returned without an answer, so the check is waiting and was not simply refused.
    EXPECT_TRUE(reply.isEmpty());
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return !reply.isEmpty(); }, 10));
    EXPECT_TRUE(Wire::Unpack<BM::TakeoverCustomJson>(reply).isPassword);
    EXPECT_TRUE(log.Holds("Takeover/CheckPassword from 127.0.0.1 waits"));
    EXPECT_EQ(TransferBackup("aoi1")->takeover->data, "{}");
}

class TagVotes : public SignedUp {
protected:
    // The tag has to be in the store before a test votes on it, hence the Deliver.
    TagVotes() {
        OnlineTag::InsertOnlineTag(
            {.play_id = "g1", .owner_id = "bob", .name = "Bob", .tag_comment = "mine"});
        Deliver();
    }

    // Aims at tag 1 of play g1, the one made by the constructor and the first in its table. The
    // result tells whether the server accepted the call, not whether anything changed.
    bool Changes(auto call, const auto&... arguments) {
        return Await<OnlineTagJson>(call, 1, "g1", arguments...).has_value();
    }
    // value(0) gives an empty tag when the list is empty, so a deleted tag does not stop the test.
    OnlineTagDto Tag() {
        return Await<OnlineTagJson>(OnlineTag::GetOnlineTagPlayList, "g1").value().onlineTagList.value(0);
    }
};

TEST_F(TagVotes, OnlyTheOwnerChangesATagAndEachOtherUserLikesItOnce) {
    // All five likes are accepted, yet only one may count, as like_count shows further down.
    // Repeating a like is therefore no error for the client.
    for (int like = 0; like < 5; ++like) EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagLikeUP));
    EXPECT_EQ(server.LastField("OnlineTag/UpdateOnlineTagLikeUP", "generate_id"), "ann");
    // A second NG from the same user is accepted and not counted either.
    EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagNG));
    EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagNG));
    EXPECT_FALSE(Changes(OnlineTag::UpdateOnlineTagOwner, "Ann", 0, "", "taken over"));
    EXPECT_FALSE(Changes(OnlineTag::UpdateOnlineTagDelete));
    // Eve has not signed up, so her like is refused outright.
    PlayAs("eve");
    EXPECT_FALSE(Changes(OnlineTag::UpdateOnlineTagLikeUP));
    EXPECT_EQ(Tag().like_count, 1);
    EXPECT_EQ(server.Sql().Value("SELECT ng_count FROM tags"), 1);

    PlayAs("bob");
    // The owner may edit the tag but not like it.
    EXPECT_FALSE(Changes(OnlineTag::UpdateOnlineTagLikeUP));
    EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagOwner, "Bob", 0, "", "still mine"));
    EXPECT_EQ(Tag().tag_comment, "still mine");
    // An edit by the owner keeps the like that ann gave.
    EXPECT_EQ(Tag().like_count, 1);
    EXPECT_TRUE(Changes(OnlineTag::UpdateOnlineTagDelete));
    // Deleting the tag takes its votes along, so none are left behind for a tag that is gone.
    EXPECT_EQ(server.Sql().Value("SELECT count(*) FROM tag_votes"), 0);
}

}  // namespace
