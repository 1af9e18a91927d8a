/*
 * Starts the game server from the command line and then runs the Qt event loop. The options are
 * turned into checked values by small helpers that throw on bad input, and main prints such an
 * error and exits with 1. The log file is opened and the limit of open files raised before the
 * server is built, because its construction logs and takes that limit. From then on a timer drives
 * the hub's clocks.
 */
#include <sys/resource.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "platform/log.h"
#include "server/game_server.h"

namespace {

constexpr int kTickMilliseconds = 50;

// Text that is no number and values above 65535 both fail the conversion; 0 passes.
quint16 PortOf(const QString& text) {
    bool isPort = false;
    const quint16 port = text.toUShort(&isPort);
    if (!isPort) throw std::invalid_argument("A port is a number from 0 to 65535.");
    return port;
}

// Takes literal addresses only: a host name is not looked up and ends as a null address.
QHostAddress AddressOf(const QString& text) {
    const QHostAddress address(text);
    if (address.isNull()) throw std::invalid_argument("An address looks like 127.0.0.1 or 0.0.0.0.");
    return address;
}

int CountOf(const QString& text) {
    bool isNumber = false;
    const int count = text.toInt(&isNumber);
    if (!isNumber || count <= 0) throw std::invalid_argument("A count of connections is a number above 0.");
    return count;
}

int MegabytesOf(const QString& text) {
    bool isNumber = false;
    const int megabytes = text.toInt(&isNumber);
    if (!isNumber || megabytes <= 0)
        throw std::invalid_argument("The store's bound is a number of MiB above 0.");
    return megabytes;
}

float SecondsOf(const QString& text) {
    // Text that is no whole number, such as "2.5", converts to 0, so the one test below catches it
    // as well.
    const int seconds = text.toInt();
    if (seconds <= 0) throw std::invalid_argument("The time for a move is a number of seconds above 0.");
    return static_cast<float>(seconds);
}

// Raises the process's bound of open files as far as it may go, and returns it.
int RaiseOpenFiles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        // A process may raise its soft limit up to the hard one without privileges. If that fails,
        // the old soft limit is returned.
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    // An unlimited value is far beyond an int, so it is capped.
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
}

}  // namespace

int main(int argc, char** argv) try {
    // A write past a file-size limit fails as on a full disk, which the store and the log meet and say,
    // rather than ending the server.
    std::signal(SIGXFSZ, SIG_IGN);
    const QCoreApplication process(argc, argv);

    // The generic location has no application name in it, so the default folder below adds its
    // own.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QCommandLineOption dataDir("data-dir", "Keep the store and the log in the folder <dir>.", "dir",
                                     home + "/matsukaze-shogi/server");
    const QCommandLineOption port("port", "Serve the web API on <port>; 0 takes a free one.", "port", "8750");
    const QCommandLineOption hubPort("hub-port", "Serve the realtime hub on <port>.", "port", "50051");
    const QCommandLineOption moveSeconds("move-seconds", "Allow <seconds> for each move of an online game.",
                                         "seconds", QString::number(Server::GameServer::kMoveSeconds));
    const QCommandLineOption address("address", "Listen on <address> instead of loopback.", "address",
                                     "127.0.0.1");
    const QCommandLineOption hubFromOneAddress(
        "hub-connections-per-address", "Let the hub take up to <count> connections from one address.",
        "count", QString::number(Server::HubDoor::Limits{}.mostFromOneAddress));
    const QCommandLineOption storeMegabytes(
        "store-megabytes", "Keep the rows of the store within <MiB>.", "MiB",
        QString::number(Server::GameServer::Options{}.mostStoreBytes >> 20));
    const QCommandLineOption verbose("verbose", "Write the whole log to the terminal.");
    QCommandLineParser options;
    options.setApplicationDescription("The local game server of Matsukaze Shogi");
    options.addHelpOption();
    options.addOptions(
        {dataDir, port, hubPort, moveSeconds, address, hubFromOneAddress, storeMegabytes, verbose});
    // Ends the process itself after --help or on an unknown option.
    options.process(process);
    if (options.isSet(verbose)) Log::SetTerminalLevel(Log::Level::Info);

    // First, so that what is logged while the server is built is in the file too.
    Log::SetFile(Server::GameServer::OwnFolder(options.value(dataDir)) + "/server.log",
                 Log::Opening::Appended);
    const int openFiles = RaiseOpenFiles();
    Log::Info(QString("Server: starting in %1, with up to %2 open files")
                  .arg(options.value(dataDir))
                  .arg(openFiles));

    // The bound is widened to 64 bits before the shift, as 2048 MiB is already 2^31 bytes and
    // would overflow an int.
    Server::GameServer server({.dataFolder = options.value(dataDir),
                               .address = AddressOf(options.value(address)),
                               .port = PortOf(options.value(port)),
                               .hubPort = PortOf(options.value(hubPort)),
                               .moveSeconds = SecondsOf(options.value(moveSeconds)),
                               .openFiles = openFiles,
                               .hubConnectionsFromOneAddress = CountOf(options.value(hubFromOneAddress)),
                               .mostStoreBytes = qint64(MegabytesOf(options.value(storeMegabytes))) << 20});
    QElapsedTimer sinceLastTick;
    sinceLastTick.start();
    // Declared after the server and so destroyed before it, which keeps the callback from
    // outliving what it refers to.
    QTimer tick;
    // The hub gets the time that really passed, not the nominal interval, so late ticks do not
    // slow the clocks: 53 ms arrive as 0.053 seconds.
    tick.callOnTimeout(
        [&] { server.RealtimeHub().Tick(static_cast<double>(sinceLastTick.restart()) / 1000); });
    tick.start(kTickMilliseconds);

    // Asks the server for the port, since the option may have been 0.
    std::printf("Listening on %s:%d\n", qPrintable(options.value(address)), server.Port());
    // Output to a pipe is buffered, and a program waiting for this line would not see it
    // otherwise.
    std::fflush(stdout);
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    std::fprintf(stderr, "shogi-server: %s\n", error.what());
    return 1;
}
