// Strangers who mean the server harm: they fill its store, hold its connections, flood its log, lock a
// backup's owner out and read its files. Each comes as a client of the real server, from addresses of its
// own.

#include <QFileInfo>

#include "persistence/webapi/user_api.h"
#include "server/core/store_bounds.h"
#include "server/game_server.h"
#include "tests/server/server_process.h"
#include "tests/support/backups.h"

namespace {

using Server::StorePace;

constexpr char kStoresTooFast[] = "too many stores from this address; try again later";

// A snapshot of the save data that is far larger than the game's, yet within a body that the server reads.
QString LargeSnapshot() { return QString(R"({"a":"%1"})").arg(QString(250 << 10, 'x')); }

Http::Form PutAside(const QString& user, const QString& data) {
    return {{"generate_id", user}, {"data", data}, {"savedata_ver", "1"}};
}

// The error texts of `calls` posts of the action in turn, all from `from`.
QStringList Errors(quint16 port, int calls, const QString& action, const Http::Form& form,
                   const QHostAddress& from) {
    QStringList errors;
    for (int call = 0; call < calls; ++call) errors.append(PostForm(port, action, form, from).error);
    return errors;
}

bool Logs(const ServerProcess& server, const QString& text) {
    return TestClock::AwaitInRealTime([&] { return !server.LogLines().filter(text).isEmpty(); }, 10);
}

TEST(StrangersAtTheStore, StoresOfOneAddressArePacedWithOrWithoutAnIdAndRefusalsSaySo) {
    const QTemporaryDir folder;
    QString id;
    {
        const ServerProcess server(folder.path());
        const TestProfile profile;
        id = Await<BM::UserJson>(BM::User::Register).value().user->generateId;
        const int mostAtOnce = StorePace::kBurst / LargeSnapshot().size() + 1;
        for (int sender = 1; const QString& user : {QString(), id}) {
            SCOPED_TRACE(user.toStdString());
            const QStringList errors = Errors(server.port, 3 * mostAtOnce, "Takeover/SaveBeforeTakeOver",
                                              PutAside(user, LargeSnapshot()), Loopback(7, sender++));
            EXPECT_GE(errors.count(""), 1);
            EXPECT_LE(errors.count(""), mostAtOnce);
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
        EXPECT_EQ(PostForm(server.port, "FeedBack/Send", longFeedback, Loopback(7, 3)).error,
                  "the form is too long");
        const Http::Form feedback{{"generate_id", ""}, {"type", "1"}, {"comment", QString(12 << 10, 'x')}};
        const QStringList reports = Errors(server.port, 120, "FeedBack/Send", feedback, Loopback(7, 4));
        // About 80 fit into one burst; the others pass only as it refills.
        EXPECT_LT(reports.count(""), 100);
        EXPECT_EQ(reports.count(kStoresTooFast), reports.size() - reports.count(""));
    }
    Server::Database store(folder.path() + "/server.sqlite", Clock::Now());
    EXPECT_LE(store.Value("SELECT count(*) FROM replaced_saves").toInt(),
              2 * (StorePace::kBurst / LargeSnapshot().size() + 1));
    EXPECT_LT(store.Value("SELECT count(*) FROM reports").toInt(), 100);
}

TEST(StrangersAtTheStore, PastItsBoundTheOldestRowsWithoutAnOwnerGoFirstAndThenStoresAreRefused) {
    const QTemporaryDir folder;
    constexpr qint64 kBound = 4 << 20;
    Server::GameServer server({.dataFolder = folder.path(), .mostStoreBytes = kBound});
    Server::Database& store = server.Store();
    store.Run("INSERT INTO users (generate_id) VALUES ('ann')");
    const QString snapshot = QString(R"({"a":"%1"})").arg(QString(200 << 10, 'x'));
    const auto putAside = [&](const QString& user, int from) {
        return PostForm(server.Port(), "Takeover/SaveBeforeTakeOver", PutAside(user, snapshot),
                        Loopback(8, from))
            .error;
    };
    for (int from = 1; from <= 3; ++from) EXPECT_EQ(putAside("ann", from), "");
    // Each address stores within its pace, and all of them together more than the store may hold.
    QList<int> anonymous;
    for (int from = 10; from < 40; ++from) {
        EXPECT_EQ(putAside("", from), "");
        anonymous.append(store.Value("SELECT max(id) FROM replaced_saves").toInt());
    }
    const QList<int> kept = [&] {
        QList<int> ids;
        for (const auto& row : store.Rows("SELECT id FROM replaced_saves WHERE generate_id = '' ORDER BY id"))
            ids.append(row.value(0).toInt());
        return ids;
    }();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_LT(kept.size(), anonymous.size());
    EXPECT_EQ(kept, anonymous.mid(anonymous.size() - kept.size()));
    EXPECT_EQ(store.Value("SELECT count(*) FROM replaced_saves WHERE generate_id = 'ann'"), 3);
    EXPECT_LE(store.UsedBytes(), kBound);

    // With nothing left that no one owns, the store refuses more.
    QStringList errors;
    for (int from = 40; from < 70 && !errors.contains("the store is full"); ++from)
        errors.append(putAside("ann", from));
    EXPECT_EQ(errors.last(), "the store is full");
    EXPECT_EQ(store.Value("SELECT count(*) FROM replaced_saves WHERE generate_id = 'ann'"),
              3 + errors.count(""));
    // What changes the store without making it grow still passes.
    EXPECT_EQ(PostForm(server.Port(), "User/Login", {{"generateId", "ann"}, {"appVer", "1"}, {"model", "m"}},
                       Loopback(8, 99))
                  .error,
              "");
}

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

}  // namespace
