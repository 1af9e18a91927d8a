#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "platform/log.h"
#include "server/game_server.h"

namespace {

constexpr int kTickMilliseconds = 50;

quint16 PortOf(const QString& text) {
    bool isPort = false;
    const quint16 port = text.toUShort(&isPort);
    if (!isPort) throw std::invalid_argument("A port is a number from 0 to 65535.");
    return port;
}

QHostAddress AddressOf(const QString& text) {
    const QHostAddress address(text);
    if (address.isNull()) throw std::invalid_argument("An address looks like 127.0.0.1 or 0.0.0.0.");
    return address;
}

float SecondsOf(const QString& text) {
    const int seconds = text.toInt();
    if (seconds <= 0) throw std::invalid_argument("The time for a move is a number of seconds above 0.");
    return static_cast<float>(seconds);
}

}  // namespace

int main(int argc, char** argv) try {
    const QCoreApplication process(argc, argv);

    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QCommandLineOption dataDir("data-dir", "Keep the store and the log in the folder <dir>.", "dir",
                                     home + "/matsukaze-shogi/server");
    const QCommandLineOption port("port", "Serve the web API on <port>; 0 takes a free one.", "port", "8750");
    const QCommandLineOption hubPort("hub-port", "Serve the realtime hub on <port>.", "port", "50051");
    const QCommandLineOption moveSeconds("move-seconds", "Allow <seconds> for each move of an online game.",
                                         "seconds", QString::number(Server::GameServer::kMoveSeconds));
    const QCommandLineOption address("address", "Listen on <address> instead of loopback.", "address",
                                     "127.0.0.1");
    const QCommandLineOption verbose("verbose", "Write the whole log to the terminal.");
    QCommandLineParser options;
    options.setApplicationDescription("The local game server of Matsukaze Shogi");
    options.addHelpOption();
    options.addOptions({dataDir, port, hubPort, moveSeconds, address, verbose});
    options.process(process);
    if (options.isSet(verbose)) Log::SetTerminalLevel(Log::Level::Info);

    Server::GameServer server({.dataFolder = options.value(dataDir),
                               .address = AddressOf(options.value(address)),
                               .port = PortOf(options.value(port)),
                               .hubPort = PortOf(options.value(hubPort)),
                               .moveSeconds = SecondsOf(options.value(moveSeconds))});
    QElapsedTimer sinceLastTick;
    sinceLastTick.start();
    QTimer tick;
    tick.callOnTimeout(
        [&] { server.RealtimeHub().Advance(static_cast<double>(sinceLastTick.restart()) / 1000); });
    tick.start(kTickMilliseconds);

    Log::SetFile(options.value(dataDir) + "/server.log");
    std::printf("Listening on %s:%d\n", qPrintable(options.value(address)), server.Port());
    std::fflush(stdout);
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    std::fprintf(stderr, "shogi-server: %s\n", error.what());
    return 1;
}
