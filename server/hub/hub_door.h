#pragma once

#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QTcpServer>
#include <functional>

#include "platform/log.h"

namespace Server {

// The hub's port. It takes each connection off the network itself, so that it can bound them: a connection
// from an address (by AddressKey) that holds `mostFromOneAddress` already is refused, and so is one beyond
// `mostConnections` in all, unless its address holds fewer connections without a seated player than the
// address that holds the most of them, whose oldest then gives way. So strangers who hold the bound from a
// few addresses shut out no other, and never a seated player. A refused connection is closed at once and
// logged. What it lets in it hands to `adopt`.
class HubDoor : QTcpServer {
public:
    struct Limits {
        int mostConnections = 1024;
        int mostFromOneAddress = 16;
    };
    // The sockets of the connections through whose streams players are seated.
    using Seated = std::function<QSet<int>()>;
    using ClientLog = std::function<void(Log::Level, const QHostAddress& peer, const QString& line)>;

    // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
    HubDoor(const QHostAddress& address, quint16 port, Limits limits, std::function<void(int socket)> adopt,
            Seated seated, ClientLog log);

    quint16 Port() const { return serverPort(); }
    const Limits limits;
    // The address of the connection on the socket; null for none that it let in.
    QHostAddress PeerOf(int socket);

private:
    struct Connection {
        QHostAddress peer, key;
        // What the socket is, so that one that has been closed and whose number has been taken again by
        // another file is told apart.
        quint64 inode = 0;
        quint64 order = 0;
    };

    void incomingConnection(qintptr socket) override;
    // Forgets the connections that have been closed since.
    void Sweep();
    void Forget(int socket);
    // Whether a connection from `peer`, whose AddressKey is `key`, may come in, once another may have given
    // way for it.
    bool MakeRoomFor(const QHostAddress& peer, const QHostAddress& key);

    std::function<void(int)> adopt;
    Seated seated;
    ClientLog log;
    QHash<int, Connection> open;
    QHash<QHostAddress, int> perAddress;
    quint64 accepted = 0;
};

}  // namespace Server
