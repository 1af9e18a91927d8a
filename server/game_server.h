#pragma once

#include <QRandomGenerator>
#include <QThreadPool>

#include "platform/clock.h"
#include "server/core/actions.h"
#include "server/core/call.h"
#include "server/core/database.h"
#include "server/core/password_pace.h"
#include "server/core/store_bounds.h"
#include "server/core/web_front.h"
#include "server/hub/hub.h"

namespace Server {

// The stand-in for the game server. It serves from the thread's event loop for as long as it lives.
class GameServer {
public:
    static constexpr int kMoveSeconds = 30;

    struct Options {
        QString dataFolder;
        QHostAddress address = QHostAddress::LocalHost;
        quint16 port = 0;  // 0 takes a free one
        quint16 hubPort = 0;
        float moveSeconds = kMoveSeconds;
        // What the process may hold open, which the hub's connections are kept within.
        int openFiles = 1024;
        // The hub's connections from one address, for operators whose players share one (a crowd behind one
        // router, or every device of a test on loopback); the hub takes twice as many streams from it.
        int hubConnectionsFromOneAddress = HubDoor::Limits{}.mostFromOneAddress;
        std::function<DateTime()> now = Clock::Now;
        // The clock of the pace of password checks.
        std::function<PasswordPace::Time()> steadyNow = std::chrono::steady_clock::now;
        // Runs a paced check once its wait is over; none waits on the process's timers.
        std::function<void(PasswordPace::Wait wait, std::function<void()> check)> afterWait;
        // The side of a player who opens a room.
        std::function<int()> hostSeat = [] { return QRandomGenerator::global()->bounded(2); };
        WebFront::Limits limits;
        // The bound of all that the store holds.
        qint64 mostStoreBytes = qint64(256) << 20;
        // Takes the requests in the server's place, to pass them on to Serve or not.
        WebFront::Handler intercept;
    };

    // The folder, made readable by its owner alone when it is new. Throws std::runtime_error when it cannot
    // be had.
    static QString OwnFolder(const QString& folder);

    // Throws std::runtime_error when the folder, the store or the port cannot be had.
    explicit GameServer(const Options& options);
    ~GameServer();

    // A call that checks or stores a password is answered later: once its wait is over and the slow part is
    // done on a thread of its own.
    void Serve(const WebFront::Request& request);

    quint16 Port() const { return front.Port(); }
    Database& Store() { return store; }
    // Its owner tells it how time passes.
    Hub& RealtimeHub() { return hub; }

private:
    Call CallOf(const WebFront::Request& request);
    void DoPasswordWork(const WebFront::Request& request, const QStringList& keys);
    void Finish(const WebFront::Request& request, const QStringList& keys,
                const std::shared_ptr<const Password::Work>& work);
    // A line of the log that a client has caused.
    void Note(Log::Level level, const WebFront::Request& request, const QString& outcome);

    std::function<DateTime()> now;
    std::function<PasswordPace::Time()> steadyNow;
    std::function<void(PasswordPace::Wait, std::function<void()>)> afterWait;
    PasswordPace passwords;
    StorePace stores;
    RegisterPace registrations;
    // Ends the answers that still wait.
    QObject lifetime;
    Database store;
    StoreRoom room;
    Hub hub;
    WebFront front;
    // Hashes and checks passwords. Last, so that it ends first, while what it hands its work to still lives.
    QThreadPool passwordWork;
};

}  // namespace Server
