/*
 * Accepts the hub's connections, bounds them in total and for each address, and passes the
 * admitted sockets on through `adopt`. The door keeps a table of open connections but is not told
 * when one is closed, so it compares inodes to notice, and sweeps the table before each new
 * connection is judged. The total in `perAddress` must change together with `open`, which is why
 * entries leave through Forget.
 */
#include "server/hub/hub_door.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTimer>

#include "server/core/address_key.h"

namespace Server {
namespace {

// After the process has run out of files, how long it waits before it takes connections again.
constexpr int kPauseAfterAFault = 100;

// Empty when the descriptor is closed or now belongs to something other than a socket.
std::optional<quint64> InodeOf(int socket) {
    struct stat status {};
    if (fstat(socket, &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
    return status.st_ino;
}

QHostAddress AddressOf(int socket) {
    // Large enough for an IPv4 or an IPv6 address.
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    return QHostAddress(reinterpret_cast<const sockaddr*>(&address));
}

}  // namespace

HubDoor::HubDoor(const QHostAddress& address, quint16 port, Limits limits, std::function<void(int)> adopt,
                 Seated seated, ClientLog log)
    : limits(limits), adopt(std::move(adopt)), seated(std::move(seated)), log(std::move(log)) {
    setMaxPendingConnections(limits.mostConnections);
    if (!listen(address, port))
        throw std::runtime_error(QString("The hub cannot listen on %1:%2: %3")
                                     .arg(address.toString())
                                     .arg(port)
                                     .arg(errorString())
                                     .toStdString());
    // The process has no file left for a new connection: it is taken once there is.
    connect(this, &QTcpServer::acceptError, this, [this] {
        // Connections that wait keep the listening socket readable, so without a pause the failing
        // accept would be tried again and again.
        pauseAccepting();
        QTimer::singleShot(kPauseAfterAFault, this, [this] { resumeAccepting(); });
    });
}

QHostAddress HubDoor::PeerOf(int socket) {
    const auto found = open.constFind(socket);
    return found != open.cend() && InodeOf(socket) == found->inode ? found->peer : QHostAddress();
}

void HubDoor::Forget(int socket) {
    const auto found = open.constFind(socket);
    if (found == open.cend()) return;
    // An address with no connections left loses its entry, so the table does not grow with every
    // address ever seen.
    if (--perAddress[found->key] <= 0) perAddress.remove(found->key);
    open.erase(found);
}

// The closed sockets are collected first, because Forget erases from the table that the loop
// walks.
void HubDoor::Sweep() {
    QList<int> closed;
    for (auto connection = open.cbegin(); connection != open.cend(); ++connection)
        if (InodeOf(connection.key()) != connection->inode) closed.append(connection.key());
    for (const int socket : closed) Forget(socket);
}

bool HubDoor::MakeRoomFor(const QHostAddress& peer, const QHostAddress& key) {
    // With the default of 16, an address that holds 16 gets no further connection, even if the
    // door has room.
    if (perAddress.value(key) >= limits.mostFromOneAddress) return false;
    if (open.size() < limits.mostConnections) return true;
    const QSet<int> seats = seated();
    QList<int> unseated;
    for (auto connection = open.cbegin(); connection != open.cend(); ++connection)
        if (!seats.contains(connection.key())) unseated.append(connection.key());
    // The hash has no order of its own; the number given on arrival puts the oldest first.
    std::ranges::sort(unseated, {}, [&](int socket) { return open.value(socket).order; });
    QList<std::pair<QHostAddress, int>> held;
    for (const int socket : unseated) held.append({open.value(socket).key, socket});
    const std::optional<int> oldest = GivingWay(key, held);
    if (!oldest) return false;
    log(Log::Level::Warning, peer,
        QString("Server: the hub closed a connection from %1 to make room for %2: too many connections")
            .arg(open.value(*oldest).peer.toString(), peer.toString()));
    // gRPC sees it end, and closes it.
    ::shutdown(*oldest, SHUT_RDWR);
    // Forgotten at once, so the newcomer is counted against the freed place. The descriptor is
    // only shut down above, since closing it here would free its number while gRPC still uses it.
    Forget(*oldest);
    return true;
}

void HubDoor::incomingConnection(qintptr descriptor) {
    const int socket = static_cast<int>(descriptor);
    Sweep();
    // The system has just handed out this number, so an entry still under it belongs to a
    // connection that is gone.
    Forget(socket);
    const QHostAddress peer = AddressOf(socket);
    const QHostAddress key = AddressKey(peer);
    const std::optional<quint64> inode = InodeOf(socket);
    if (!inode || !MakeRoomFor(peer, key)) {
        log(Log::Level::Warning, peer,
            QString("Server: the hub refused a connection from %1: too many connections")
                .arg(peer.toString()));
        ::close(socket);
        return;
    }
    // Recorded before `adopt`, so that PeerOf can already name the peer when the first stream on
    // the socket arrives.
    open.insert(socket, {peer, key, *inode, ++accepted});
    ++perAddress[key];
    // As gRPC sets it on the connections that it takes itself: each frame goes out at once.
    const int noDelay = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    adopt(socket);
}

}  // namespace Server
