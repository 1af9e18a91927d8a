// Strangers who mean the server harm: they fill its store, hold its connections, flood its log, lock a
// backup's owner out and read its files. Each comes as a client of the real server, from addresses of its
// own.

#include <QFileInfo>

#include "persistence/webapi/user_api.h"
#include "persistence/wire/refusals.h"
#include "platform/clock.h"
#include "server/core/address_key.h"
#include "server/core/password_pace.h"
#include "server/core/store_bounds.h"
#include "server/game_server.h"
#include "tests/server/server_process.h"
#include "tests/support/backups.h"

namespace {

using Server::StorePace;

// Compared whole with the error field of a reply, and also sought in the log after the action, the
// address and "failed: ". The test of one IPv6 block expects Refusals::kStoresTooFast from the
// same action, so both must hold the same text.
constexpr char kStoresTooFast[] = "too many stores from this address; try again later";

// A snapshot of the save data that is far larger than the game's, yet within a body that the server reads.
QString LargeSnapshot() { return QString(R"({"a":"%1"})").arg(QString(250 << 10, 'x')); }

// An empty user makes a put-aside without an id, which the store keeps under generate_id ''. The
// tests below rely on this to tell rows that belong to nobody from those of a user.
Http::Form PutAside(const QString& user, const QString& data) {
    return {{"generate_id", user}, {"data", data}, {"savedata_ver", "1"}};
}

// The error texts of `calls` posts of the action in turn, all from `from`.
QStringList Errors(quint16 port, int calls, const QString& action, const Http::Form& form,
                   const QHostAddress& from) {
    // The calls run one after another, and each adds exactly one entry, so the list is as long as
    // `calls`. An accepted call adds an empty text; errors.count("") is therefore the number that
    // the server took.
    QStringList errors;
    for (int call = 0; call < calls; ++call) errors.append(PostForm(port, action, form, from).error);
    return errors;
}

// The server is a process of its own, so a line may reach its log after the reply has reached the
// test. The log is read anew until the text turns up or ten seconds pass; the result is only
// returned, and the caller has to expect it.
bool Logs(const ServerProcess& server, const QString& text) {
    return TestClock::AwaitInRealTime([&] { return !server.LogLines().filter(text).isEmpty(); }, 10);
}

// Sends far more than one burst from each address and checks three things that must agree: the
// replies, the log, and the rows that are left in the store once the server's block has ended.
TEST(StrangersAtTheStore, StoresOfOneAddressArePacedWithOrWithoutAnIdAndRefusalsSaySo) {
    const QTemporaryDir folder;
    QString id;
    {
        const ServerProcess server(folder.path());
        const TestProfile profile;
        id = Await<BM::UserJson>(BM::User::Register).value().user->generateId;
        // The division gives the whole snapshots that fit into a burst, and the one added allows
        // for what refills while the calls run. A snapshot is 256,008 characters: if a burst were
        // 1,000,000, that would give 3 + 1 = 4, and 12 calls would be sent for each user.
        const int mostAtOnce = StorePace::kBurst / LargeSnapshot().size() + 1;
        for (int sender = 1; const QString& user : {QString(), id}) {
            SCOPED_TRACE(user.toStdString());
            const QStringList errors = Errors(server.port, 3 * mostAtOnce, "Takeover/SaveBeforeTakeOver",
                                              PutAside(user, LargeSnapshot()), Loopback(7, sender++));
            EXPECT_GE(errors.count(""), 1);
            EXPECT_LE(errors.count(""), mostAtOnce);
            // Whatever was not taken must have been refused for its pace and for nothing else,
            // such as the length of the form.
            EXPECT_EQ(errors.count(kStoresTooFast), errors.size() - errors.count(""));
        }
        // A refusal is logged, though the log takes only a few lines a second from one address.
        (void)Errors(server.port, 1, "Takeover/SaveBeforeTakeOver", PutAside("", LargeSnapshot()),
                     Loopback(7, 1));
        EXPECT_TRUE(
            Logs(server, QString("Takeover/SaveBeforeTakeOver from 127.0.7.1 failed: ") + kStoresTooFast));

        // Reports carry no more than a short form, and many short ones are paced all the same.
        const Http::Form longFeedback{
            {"generate_id", ""}, {"type", "1"}, {"comment", QString(20 << 10, 'x')}};
        // The two lengths lie on either side of the limit for this action: 20,480 characters are
        // refused outright, while the 12,288 of the next form are taken until the pace stops them.
        // Each comes from an address of its own, so that neither counts against the other.
        EXPECT_EQ(PostForm(server.port, "FeedBack/Send", longFeedback, Loopback(7, 3)).error,
                  "the form is too long");
        const Http::Form feedback{{"generate_id", ""}, {"type", "1"}, {"comment", QString(12 << 10, 'x')}};
        const QStringList reports = Errors(server.port, 120, "FeedBack/Send", feedback, Loopback(7, 4));
        // About 80 fit into one burst; the others pass only as it refills.
        EXPECT_LT(reports.count(""), 100);
        EXPECT_EQ(reports.count(kStoresTooFast), reports.size() - reports.count(""));
    }
    Server::Database store(folder.path() + "/server.sqlite", Clock::Now());
    // Twice the most that one address may store at once, as two addresses sent snapshots. A
    // refused call that had left a row all the same would show here.
    EXPECT_LE(store.Value("SELECT count(*) FROM replaced_saves").toInt(),
              2 * (StorePace::kBurst / LargeSnapshot().size() + 1));
    EXPECT_LT(store.Value("SELECT count(*) FROM reports").toInt(), 100);
}

// Fills a small store in stages, with rows of no id, then of ids that never logged in, then of
// players, and checks after each stage which rows had to go. The stages build on each other, so
// their order matters.
TEST(StrangersAtTheStore, PastItsBoundRowsGoThatNoPlayerNeedsAndNoRegistrationOrRestoreIsShutOut) {
    const QTemporaryDir folder;
    constexpr qint64 kBound = 4 << 20;
    // This server runs inside the test, unlike a ServerProcess, so the test can read its store
    // between two calls. The calls themselves still go through its port.
    Server::GameServer server({.dataFolder = folder.path(), .mostStoreBytes = kBound});
    Server::Database& store = server.Store();
    const QString snapshot = QString(R"({"a":"%1"})").arg(QString(200 << 10, 'x'));
    const auto post = [&](const QString& action, const Http::Form& form, const QHostAddress& from) {
        return PostForm(server.Port(), action, form, from).error;
    };
    const auto putAside = [&](const QString& user, const QHostAddress& from) {
        return post("Takeover/SaveBeforeTakeOver", PutAside(user, snapshot), from);
    };
    const auto backUp = [&](const QString& user, const QString& name, const QHostAddress& from) {
        return post("Takeover/InsertData",
                    {{"generateId", user},
                     {"name", name},
                     {"password", "secret12"},
                     {"data", snapshot},
                     {"savedata_ver", "1"}},
                    from);
    };
    // A new user, as the game registers it at its first start; empty when it was refused.
    const auto registered = [&](const QHostAddress& from) {
        // The id is read back as the newest row of the table, which is right only because the test
        // makes one call at a time. A refusal is recorded as a failure and gives an empty id, so
        // that the test still runs on.
        const QString error =
            post("User/Register", {{"language", "Japanese"}, {"appVer", "1"}, {"model", "m"}}, from);
        EXPECT_EQ(error, "");
        return error.isEmpty()
                   ? store.Value("SELECT generate_id FROM users ORDER BY rowid DESC LIMIT 1").toString()
                   : QString();
    };
    // A login is what sets a player apart in this test: the ids that only register lose their rows
    // first, while those that have also logged in keep theirs.
    const auto login = [&](const QString& user, const QHostAddress& from) {
        return post("User/Login", {{"generateId", user}, {"appVer", "1"}, {"model", "m"}}, from);
    };

    // A player, who logs in at every start, keeps the latest save put aside.
    const QString ann = registered(Loopback(8, 1));
    EXPECT_EQ(login(ann, Loopback(8, 1)), "");
    // Three addresses are used so that no pace stands in the way; the id is the same, so each
    // put-aside takes the place of the one before and a single row is left.
    for (int from = 1; from <= 3; ++from) EXPECT_EQ(putAside(ann, Loopback(8, from)), "");
    EXPECT_EQ(store.Value("SELECT count(*) FROM replaced_saves WHERE generate_id = ?", {ann}).toInt(), 1);

    // Each address stores within its pace, and all of them together more than the store may hold: the
    // oldest rows that carry no id go first.
    QList<int> anonymous;
    // Thirty snapshots of 204,808 characters come to 6,144,240, well past the bound of 4,194,304
    // bytes. The highest id is noted after each call, as the row may be gone by the end of the
    // loop.
    for (int from = 10; from < 40; ++from) {
        EXPECT_EQ(putAside("", Loopback(8, from)), "");
        anonymous.append(store.Value("SELECT max(id) FROM replaced_saves").toInt());
    }
    QList<int> kept;
    for (const auto& row : store.Rows("SELECT id FROM replaced_saves WHERE generate_id = '' ORDER BY id"))
        kept.append(row.value(0).toInt());
    // With no rows kept, the comparison with the end of the list would hold for two empty lists
    // and prove nothing.
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_LT(kept.size(), anonymous.size());
    // The kept rows must be the newest ones without a gap. If 18 of the 30 were left, mid(12)
    // would give the last 18 ids that were noted.
    EXPECT_EQ(kept, anonymous.mid(anonymous.size() - kept.size()));
    EXPECT_LE(store.UsedBytes(), kBound);

    // Strangers register ids that never come back, and store under them as much as one id keeps: its latest
    // backup and put-aside. Theirs go before any player's.
    QStringList strangers;
    // Even one backup and one put-aside for each of the 12 ids make 24 snapshots, or 4,915,392
    // characters, which is more than the bound. Some of the strangers' own rows must therefore go
    // already in this loop, while Ann's stays.
    for (int from = 1; from <= 12; ++from) {
        const QString stranger = registered(Loopback(9, from));
        strangers.append(stranger);
        EXPECT_EQ(backUp(stranger, QString("str%1a").arg(from), Loopback(9, from)), "");
        EXPECT_EQ(backUp(stranger, QString("str%1b").arg(from), Loopback(9, from)), "");
        for (int time = 0; time < 2; ++time) EXPECT_EQ(putAside(stranger, Loopback(9, from)), "");
    }
    EXPECT_EQ(store.Value("SELECT count(*) FROM replaced_saves WHERE generate_id = ?", {ann}).toInt(), 1);
    EXPECT_EQ(
        store
            .Value(
                "SELECT max(saves) FROM (SELECT count(*) AS saves FROM replaced_saves GROUP BY generate_id "
                "HAVING generate_id != '')")
            .toInt(),
        1);
    // Rows with empty data are left out, because a backup that has lost its snapshot stays in the
    // table under its name. Counted with them, a stranger would have two.
    EXPECT_EQ(store
                  .Value("SELECT max(kept) FROM (SELECT count(*) AS kept FROM backups WHERE data != '' "
                         "GROUP BY generate_id)")
                  .toInt(),
              1);
    EXPECT_LE(store.UsedBytes(), kBound);

    // Once the store holds players' rows alone, a backup is refused for want of room.
    QStringList errors;
    // Twenty-one snapshots already exceed the bound, so the refusal should come well before the 39
    // players are through. The loop ends at the first one, which makes it the last entry of the
    // list. Each player also registers on the way, and that must pass however full the store is.
    for (int from = 1; from < 40 && !errors.contains(Refusals::kStoreFull); ++from) {
        const QString player = registered(Loopback(10, from));
        EXPECT_EQ(login(player, Loopback(10, from)), "");
        errors.append(backUp(player, QString("play%1").arg(from), Loopback(10, from)));
    }
    EXPECT_EQ(errors.last(), Refusals::kStoreFull);
    // By then the strangers' rows have gone. A backup whose snapshot has gone keeps its name, so that the
    // device that holds it is not wiped.
    EXPECT_EQ(store.Value("SELECT count(*) FROM backups WHERE name LIKE 'str%' AND data = ''").toInt(),
              2 * strangers.size());
    EXPECT_EQ(
        store
            .Value(
                "SELECT count(*) FROM replaced_saves WHERE generate_id IN (SELECT value FROM json_each(?))",
                {strangers})
            .toInt(),
        0);
    EXPECT_EQ(store.Value("SELECT count(*) FROM replaced_saves WHERE generate_id = ?", {ann}).toInt(), 1);
    // The first of these players has the oldest backup among them, and it must still be whole:
    // room for a later player is not made at the cost of an earlier one.
    EXPECT_EQ(store.Value("SELECT count(*) FROM backups WHERE name = ? AND data != ''", {"play1"}).toInt(),
              1);

    // A registration and a restore still pass.
    const QString newcomer = registered(Loopback(11, 1));
    ASSERT_FALSE(newcomer.isEmpty());
    EXPECT_EQ(
        post("Takeover/LoadFromNameAndPassword",
             {{"generateId", newcomer}, {"name", "play1"}, {"password", "secret12"}, {"savedata_ver", "1"}},
             Loopback(11, 1)),
        "");
    // A put-aside of the same snapshot has to pass here, although a backup of that size has just
    // been refused for want of room.
    EXPECT_EQ(putAside(newcomer, Loopback(11, 1)), "");
    EXPECT_EQ(login(ann, Loopback(11, 2)), "");
}

// A store past its bound with what logged-in players keep and a few reports without a sender, the oldest.
TEST(StrangersAtTheStore, AtItsBoundReadsLeaveItAsItIsAndAWriteThatNeedsRoomMakesIt) {
    // Must agree with the --store-megabytes option given to the server below, since the test
    // measures the store against this number by itself.
    constexpr qint64 kBound = 4 << 20;
    const QTemporaryDir folder;
    const ServerProcess server(folder.path(), {}, {"--store-megabytes", "4"});
    Server::Database store(folder.path() + "/server.sqlite", Clock::Now());
    const QString pad(8 << 10, 'x');
    // The rows are written through a second connection while the server runs. In one transaction
    // the server sees either none of them or all, never a store that is half filled.
    store.Transact([&] {
        for (int player = 0; player < 6; ++player)
            store.Run("INSERT INTO users (generate_id, logged_in_at) VALUES (?, '2026-04-15 12:00:00')",
                      {QString("ann%1").arg(player)});
        const auto report = [&](const QString& sender, const QString& at) {
            store.Run(
                "INSERT INTO reports (action, fields, reported_at) VALUES ('FeedBack/Send', "
                "json_object('generate_id', ?, 'comment', ?), ?)",
                {sender, pad, at});
        };
        for (int anonymous = 0; anonymous < 8; ++anonymous) report("", "2026-04-01 12:00:00");
        // Each of them within what one user keeps.
        for (int sent = 0; store.UsedBytes() < kBound + (32 << 10); ++sent)
            report(QString("ann%1").arg(sent % 6), "2026-04-15 12:00:00");
    });
    const auto anonymous = [&] {
        return store.Value("SELECT count(*) FROM reports WHERE fields ->> 'generate_id' = ''").toInt();
    };

    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(PostForm(server.port, "OnlineRecord/GetHistoryKifuList", {{"id", "1"}}).error, "");
    // The reads must neither drop a row nor bring the store back within its bound; the next step
    // needs it still over the bound to show that a write makes the room.
    EXPECT_EQ(anonymous(), 8);
    EXPECT_GT(store.UsedBytes(), kBound);

    // A report that needs pages of its own.
    const QString comment(12 << 10, 'c');
    EXPECT_EQ(
        PostForm(server.port, "FeedBack/Send", {{"generate_id", "ann0"}, {"type", "1"}, {"comment", comment}})
            .error,
        "");
    // The store is at least 32,768 bytes over its bound, and the new comment adds 12,288. The
    // eight reports without a sender hold 65,536 characters of padding, so they can cover both and
    // no player's report has to go.
    EXPECT_LT(anonymous(), 8);
    EXPECT_LE(store.UsedBytes(), kBound);
    EXPECT_EQ(store.Value("SELECT count(*) FROM reports WHERE fields ->> 'comment' = ?", {comment}).toInt(),
              1);
}

// The padding alone is as long as the action allows, and the field names push the form past it.
// The error is read as soon as Serve returns, so the refusal has to come at once; an action that
// gave no answer would leave the text empty and fail too. The unchanged count shows that nothing
// was written first.
TEST(StrangersAtTheStore, EveryActionRefusesAFormLongerThanItTakes) {
    const QTemporaryDir folder;
    Server::GameServer server({.dataFolder = folder.path()});
    const qint64 changes = server.Store().Changes();
    for (const Server::Action& action : Server::AllActions()) {
        QString error;
        server.Serve({action.name,
                      {{"generate_id", ""}, {"padding", QString(action.longestForm, 'x')}},
                      [&](int, const QByteArray& body) { error = Wire::Unpack<WebReply>(body).error; },
                      QHostAddress::LocalHost});
        EXPECT_EQ(error, "the form is too long") << action.name.toStdString();
    }
    EXPECT_EQ(server.Store().Changes(), changes);
}

TEST(StrangersAtTheDoor, PastTheCapALoginFromAnotherAddressIsAnsweredAndWhatIsTurnedAwayIsLogged) {
    const QTemporaryDir folder;
    const ServerProcess server(folder.path());
    const TestProfile profile;
    const QString id = Await<BM::UserJson>(BM::User::Register).value().user->generateId;
    // Request lines that never end, which the server would keep for its idle time of a minute.
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int connection = 0; connection < 600; ++connection)
        slow.push_back(Open(server.port, Loopback(10, connection % 20 + 1), "POST /Shogi/User/Lo"));
    // A connection that the server has closed counts as settled as well as one that it keeps.
    // Without this wait the login could arrive before the strangers have filled the server.
    ASSERT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            return std::ranges::all_of(slow, [](const auto& socket) {
                return socket->state() != QTcpSocket::ConnectingState && socket->bytesToWrite() == 0;
            });
        },
        20));
    const RawAnswer login =
        Exchange(server.port, Post("User/Login", {{"generateId", id}, {"appVer", "1"}, {"model", "m"}}), 0,
                 15, Loopback(11, 1));
    EXPECT_EQ(login.status, 200);
    EXPECT_EQ(login.error, "");
    EXPECT_TRUE(Logs(server, "Server: refused 503 to 127.0.10."));
}

TEST(StrangersInTheLog, OneAddressGetsOnlyItsShareOfTheLogAndEachLineNamesIt) {
    const QTemporaryDir folder;
    const ServerProcess server(folder.path());
    QByteArray guesses;
    for (int guess = 0; guess < 50; ++guess) {
        guesses +=
            Post("Takeover/LoadFromNameAndPassword",
                 {{"generateId", ""}, {"name", "aoi1"}, {"password", "hunter2"}, {"savedata_ver", "1"}});
    }
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    // Sixteen connections with 50 requests each make 800 calls, of which 300 answers are enough.
    // That is several times the 100 lines allowed below, so a log without a share for each address
    // would fail.
    for (int connection = 0; connection < 16; ++connection)
        flood.push_back(Open(server.port, Loopback(12, 1), guesses));
    qsizetype answered = 0;
    ASSERT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            for (const auto& socket : flood) answered += socket->readAll().count("HTTP/1.1 200");
            return answered >= 300;
        },
        30));
    const QStringList lines = server.LogLines().filter("LoadFromNameAndPassword");
    EXPECT_LT(lines.size(), 100);
    EXPECT_EQ(lines.filter("LoadFromNameAndPassword from 127.0.12.1 ").size(), lines.size());
}

TEST(StrangersAtTheBackup, TheirWaitingGuessesNeverShutOutTheOwnerFromAnotherAddress) {
    const QTemporaryDir folder;
    const ServerProcess server(folder.path());
    const TestProfile profile;
    InsertBackup("aoi1", "{}");
    const auto load = [](const QString& password) {
        return Http::Form{
            {"generateId", ""}, {"name", "aoi1"}, {"password", password}, {"savedata_ver", "1"}};
    };
    const QHostAddress stranger = Loopback(13, 1);
    EXPECT_EQ(Errors(server.port, 3, "Takeover/LoadFromNameAndPassword", load("hunter2"), stranger),
              QStringList(3, "the name and the password do not match"));
    std::vector<std::unique_ptr<QTcpSocket>> waiting;
    for (int guess = 0; guess < 4; ++guess)
        waiting.push_back(
            Open(server.port, stranger, Post("Takeover/LoadFromNameAndPassword", load("hunter2"))));
    // The next guess may only be sent once all four are known to wait; sent earlier, it could take
    // one of their places and wait instead of being refused.
    ASSERT_TRUE(TestClock::AwaitInRealTime(
        [&] { return server.LogLines().filter("LoadFromNameAndPassword").filter(" waits ").size() == 4; },
        10));
    // The stranger gets no more waiting checks; the owner, elsewhere, waits for one pace at the most.
    EXPECT_EQ(PostForm(server.port, "Takeover/LoadFromNameAndPassword", load("hunter3"), stranger).error,
              "too many calls of this kind wait; try again later");
    const RawAnswer owner = Exchange(server.port, Post("Takeover/LoadFromNameAndPassword", load("secret12")),
                                     0, 40, Loopback(13, 2));
    EXPECT_EQ(owner.status, 200);
    EXPECT_EQ(owner.error, "");
}

TEST(StrangersOnTheMachine, TheStoreIsOnlyItsOwnersWhateverTheFolder) {
    const QTemporaryDir folder;
    const QString path = folder.path() + "/server.sqlite";
    // Starts a server and returns the names of those store files that the group or others may read
    // or write. The registration makes it write to the store, and the files are looked at while it
    // still runs, because SQLite removes -wal and -shm when the last connection closes.
    const auto opened = [&] {
        const ServerProcess server(folder.path());
        EXPECT_EQ(Exchange(server.port,
                           Post("User/Register", {{"language", "ja"}, {"appVer", "1"}, {"model", "m"}}))
                      .status,
                  200);
        QStringList open;
        for (const QString& name : {path, path + "-wal", path + "-shm"}) {
            const QFileInfo file(name);
            const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
            if (file.exists() && (file.permissions() & others)) open.append(file.fileName());
            EXPECT_TRUE(file.exists()) << name.toStdString();
        }
        return open;
    };
    EXPECT_EQ(opened(), QStringList());
    // A store that an older server left readable.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(opened(), QStringList());
}

TEST(StrangersOnTheMachine, TheLogIsKeptAcrossStartsWithinItsBoundAndIsOnlyItsOwnersWithItsOldCopy) {
    const QTemporaryDir folder;
    const QString path = folder.path() + "/server.log";
    const auto register_ = [](const ServerProcess& server) {
        EXPECT_EQ(Exchange(server.port,
                           Post("User/Register", {{"language", "ja"}, {"appVer", "1"}, {"model", "m"}}))
                      .status,
                  200);
        EXPECT_TRUE(Logs(server, "Server: User/Register from 127.0.0.1"));
    };
    // The server is a temporary that lives until the call returns, so each round is one start and
    // one end. The wait for the log line inside register_ keeps it alive until its registration is
    // on file.
    for (int start = 0; start < 3; ++start) register_(ServerProcess(folder.path()));
    const auto linesOf = [](const QString& name) {
        QFile file(name);
        return file.open(QFile::ReadOnly) ? QString(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                          : QStringList();
    };
    QStringList lines = linesOf(path);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains("Server: starting in " + folder.path() + ", with up to "));
    EXPECT_EQ(lines.filter("Server: starting in").size(), 3);
    EXPECT_EQ(lines.filter("Server: User/Register from 127.0.0.1").size(), 3);
    EXPECT_FALSE(QFile::exists(path + ".old"));

    // A log that an older build left full and readable to all.
    {
        QFile full(path);
        ASSERT_TRUE(full.open(QFile::Append));
        full.write(QByteArray(Log::kLongestFile, 'x') + '\n');
    }
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther);
    // The soft limit is 900 and the hard one 1000. The log must speak of 1000, so the server has
    // to raise its own limit as far as it may.
    register_(ServerProcess(folder.path(), {"prlimit", "--nofile=900:1000", "--"}));
    lines = linesOf(path);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(", with up to 1000 open files"));
    // The hub tests reckon open files as MostFiles() + 128 + the hub's connections. With 1000
    // files, 104 connections fit that sum when MostFiles() is 768.
    EXPECT_TRUE(lines.filter("Server: the hub takes up to ").first().contains("up to 104 connections"));
    EXPECT_EQ(linesOf(path + ".old").filter("Server: starting in").size(), 3);
    for (const QString& name : {path, path + ".old"}) {
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        EXPECT_FALSE(QFileInfo(name).permissions() & others) << name.toStdString();
        // One text more than the bound is allowed, because the old copy holds the filler, which is
        // as long as the bound by itself, on top of the lines of three starts.
        EXPECT_LE(QFileInfo(name).size(), Log::kLongestFile + Log::kLongestText);
    }
}

}  // namespace

namespace {

// Every address of one IPv6 /64 counts as one client, as the block of one subscriber.
TEST(StrangersOfOneBlock, EveryAddressOfAnIPv6BlockSharesItsBounds) {
    const QTemporaryDir folder;
    Server::GameServer server({.dataFolder = folder.path()});
    // The third group after the prefix tells the blocks apart, and the host is written in
    // hexadecimal: in(1, 10) is 2001:db8:0:1::a. Each part of the test takes a block of its own,
    // so that one part's calls do not use up another's share.
    const auto in = [](int block, int host) {
        return QHostAddress(QString("2001:db8:0:%1::%2").arg(block).arg(host, 0, 16));
    };
    // Hands the request straight to the server with a sender of the test's choice, so the
    // addresses need not exist on this machine. An answer may be held back, as for a password that
    // has to wait, hence the marker text and the wait for it to change.
    const auto serve = [&](const QString& action, const Http::Form& form, const QHostAddress& from) {
        QString error = "unanswered";
        server.Serve({action, form,
                      [&](int, const QByteArray& body) { error = Wire::Unpack<WebReply>(body).error; },
                      from});
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return error != "unanswered"; }, 30));
        return error;
    };
    const Http::Form registration{{"language", "Japanese"}, {"appVer", "1"}, {"model", "m"}};
    QStringList registered;
    // Each host registers once, so only a bound on the whole block can refuse the last one. The
    // host of block 2 right after it shows that the refusal ends at the block.
    for (int host = 1; host <= Server::RegisterPace::kBurst + 1; ++host)
        registered.append(serve("User/Register", registration, in(1, host)));
    EXPECT_EQ(registered.count(""), Server::RegisterPace::kBurst);
    EXPECT_EQ(registered.last(), Refusals::kRegistersTooFast);
    EXPECT_EQ(serve("User/Register", registration, in(2, 1)), "");

    QStringList stored;
    for (int host = 1; host <= 10; ++host)
        stored.append(serve("Takeover/SaveBeforeTakeOver", PutAside("", LargeSnapshot()), in(3, host)));
    EXPECT_LE(stored.count(""), StorePace::kBurst / LargeSnapshot().size() + 1);
    EXPECT_EQ(stored.last(), Refusals::kStoresTooFast);

    // The lines that one block causes get the share of one address.
    Server::AddressLog log;
    int admitted = 0;
    for (int host = 1; host <= 40; ++host) admitted += log.Admit(in(4, host), "a line").has_value();
    // Exactly the burst is admitted, so the 40 lines must outnumber it. Admit gives nothing for a
    // line past the share.
    EXPECT_EQ(admitted, Server::AddressLog::kBurst);
    EXPECT_TRUE(log.Admit(in(5, 1), "a line"));
    // An IPv4 address in IPv6 form is the IPv4 address.
    EXPECT_EQ(Server::AddressKey(QHostAddress("::ffff:127.0.0.1")), QHostAddress("127.0.0.1"));

    // Guesses from all over the block pace it as one.
    LogRecorder heard;
    const auto guess = [](const QString& name) {
        return Http::Form{{"generateId", ""}, {"name", name}, {"password", "hunter2"}, {"savedata_ver", "1"}};
    };
    // Every guess has another host and another backup name, which leaves the block as the only
    // thing they have in common.
    for (int host = 1; host <= Server::PasswordPace::kFreeFailures; ++host)
        EXPECT_EQ(serve("Takeover/LoadFromNameAndPassword", guess(QString("aoi%1").arg(host)), in(6, host)),
                  Refusals::kWrongPassword);
    EXPECT_FALSE(heard.Holds(" waits "));
    EXPECT_EQ(serve("Takeover/LoadFromNameAndPassword", guess("aoi9"), in(6, 99)), Refusals::kWrongPassword);
    // Host 99 is 63 in hexadecimal. The line names the full address of the sender, though the pace
    // is counted for its block.
    EXPECT_TRUE(heard.Holds("Server: Takeover/LoadFromNameAndPassword from 2001:db8:0:6::63 waits "));
}

}  // namespace
