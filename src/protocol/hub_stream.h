#pragma once

#include <QByteArray>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/pending_work.h"

struct grpc_call;
struct grpc_channel;
struct grpc_server;

// The hub's duplex gRPC call, as blocks of bytes in both directions. All of it lives on the main thread.

// Either end of one call. Letting go of it ends the call; no callback runs after that.
class HubStream : public std::enable_shared_from_this<HubStream> {
public:
    explicit HubStream(grpc_call* call) : call(call) {}
    HubStream(const HubStream&) = delete;
    ~HubStream();

    // Frames arrive in the order of their writing. A peer that has stopped reading is cut off.
    void Write(const QByteArray& frame);
    // gRPC's name of the other end: "ipv4:127.0.0.1:5000", or "fd:12" for a connection that a listener
    // adopted.
    QString Peer() const;

    std::function<void(const QByteArray&)> onFrame;
    std::function<void()> onEnd;

private:
    friend class HubChannel;
    friend class HubListener;

    void Open(bool asClient);
    void Read();
    void WriteNext();

    grpc_call* const call;
    // The first is on its way.
    std::deque<QByteArray> unsent;
};

// The way to one server, without transport security. It keeps trying to connect for as long as it lives. It
// lives on the main thread, except that its last owner may let go of it on another.
class HubChannel : public std::enable_shared_from_this<HubChannel> {
public:
    static std::shared_ptr<HubChannel> Connect(const QString& host, int port);
    // Over a socket that has connected to the server, which it owns from now on: for a client that chooses
    // its own end. It is not connected again once it has ended, and it never tells that it has connected.
    static std::shared_ptr<HubChannel> OverSocket(int socket);
    explicit HubChannel(grpc_channel* channel) : channel(channel) {}
    HubChannel(const HubChannel&) = delete;
    ~HubChannel();

    bool HasConnected() const { return connected; }
    std::shared_ptr<HubStream> OpenStream();

    // gRPC's states of a channel. Safe from any thread; an idle channel that is asked to begins to connect.
    enum class State { Idle, Connecting, Ready, TransientFailure, Shutdown };
    State GetState(bool tryToConnect = false) const;

private:
    void Watch();

    grpc_channel* const channel;
    bool connected = false;
    std::optional<PendingWork> firstAttempt = PendingWork();
};

// The server's side. It serves the connections that it is given, hands over each call to the hub, and must
// outlive those streams.
class HubListener {
public:
    using Accept = std::function<void(std::shared_ptr<HubStream>)>;

    // Listens on no port: its connections come through Adopt.
    explicit HubListener(Accept accept);
    // Listens on a port of its own, without bounds; port 0 takes a free one. Throws std::runtime_error when
    // the port cannot be had.
    HubListener(const QString& host, int port, Accept accept);
    HubListener(const HubListener&) = delete;
    ~HubListener();

    int Port() const { return port; }
    // Serves the calls that come over a connected socket, which it owns from now on; its streams' Peer is
    // "fd:" and the socket.
    void Adopt(int socket);

private:
    void AwaitCall();

    grpc_server* server;
    int port = 0;
    const std::shared_ptr<Accept> accept;
};
