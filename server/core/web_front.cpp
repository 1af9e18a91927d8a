#include "server/core/web_front.h"

#include <linux/tcp.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QHash>
#include <QUrl>
#include <condition_variable>
#include <cstdarg>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "persistence/wire/wire_codec.h"
#include "platform/log.h"
#include "server/core/address_key.h"

// The network side is libmicrohttpd's: it parses the heads, keeps to the memory bound of each connection,
// counts the inactive time and reads a connection's next request only once its last answer has gone. What it
// lets pass that HTTP/1.1 refuses is refused here, before a body is read.
namespace Server {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr QStringView kApiRoot = u"/Shogi/";
constexpr QStringView kAnalyticsPath = u"/collect";
constexpr char kContentType[] = "application/x-msgpack";
// What the library may use for one connection: the head, with room for its own bookkeeping. Bodies are
// kept apart, within `longestBody`.
constexpr qsizetype kConnectionMemoryBeyondHead = 16 << 10;
// How long a stopping front waits, in milliseconds, for the connections that wait for an answer to close.
constexpr int kMostStopWaits = 2000;
// How often the deadlines of the connections are looked at.
constexpr auto kWatchInterval = std::chrono::milliseconds(100);
// How long a refused client may go on sending, unread, before the connection is cut.
constexpr auto kDrainTime = std::chrono::seconds(2);
// The most blanks that may stand between a header's colon and its value.
constexpr std::uintptr_t kLongestGap = 256;

enum Status {
    kBadRequest = 400,
    kTimeout = 408,
    kLengthRequired = 411,
    kBodyTooLarge = 413,
    kUriTooLong = 414,
    kHeadTooLarge = 431,
    kServiceUnavailable = 503,
};

// Why a request is not read any further.
struct Refused {
    int status;
    const char* text;
};

constexpr Refused kTooSlow{kTimeout, "the request took too long"};

// The texts of the refusals that the library makes itself, from the head alone.
const char* TextOf(int status) {
    switch (status) {
        case kUriTooLong: return "the request's target is too long";
        case kHeadTooLarge: return "the request's head is too long";
        case kBodyTooLarge: return "the body is too long";
        default: return "not a request";
    }
}

QByteArray ReasonPhrase(int status) {
    switch (status) {
        case kBadRequest: return "Bad Request";
        case kTimeout: return "Request Timeout";
        case kLengthRequired: return "Length Required";
        case kBodyTooLarge: return "Content Too Large";
        case kHeadTooLarge: return "Request Header Fields Too Large";
        default: return "Error";
    }
}

// One client's connection, for as long as the library holds it.
struct Link {
    enum class Phase {
        Idle,       // until a request line comes, or the idle time is up
        Reading,    // a request, until it is whole or its time is up
        Answering,  // until the answer has gone
        Refused,    // answered without the library; what still comes is thrown away
    };

    MHD_socket socket;
    QHostAddress peer;
    Phase phase = Phase::Idle;
    SteadyClock::time_point deadline;
    // What the library has read of it as requests, head and body; what it was sent beyond, it did not take
    // for one.
    std::uint64_t taken = 0;
};

// One request, from its request line until it is answered or the connection ends.
struct Exchange {
    MHD_Connection* connection;
    QByteArray target;  // as it came, still encoded
    bool headChecked = false;
    bool suspended = false;
    qsizetype bodyLength = 0;
    std::uint64_t headSize = 0;
    QByteArray body;
    std::optional<std::pair<int, QByteArray>> reply;
};

QByteArray Packed(const char* errorText) { return Wire::Pack(WebReply{errorText}); }

bool IsTokenCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(character);
}

bool IsToken(QByteArrayView text) { return !text.isEmpty() && std::ranges::all_of(text, IsTokenCharacter); }

// A value holds no control character but the tab (a bare CR among them).
bool IsFieldValue(QByteArrayView text) {
    return std::ranges::none_of(text, [](char character) {
        const auto byte = static_cast<unsigned char>(character);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

// A decimal number of digits alone, without a sign or leading zeros.
std::optional<qint64> LengthOf(QByteArrayView text) {
    if (text.isEmpty() || text.size() > 18 || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    if (!std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; }))
        return std::nullopt;
    return text.toLongLong();
}

struct HeadScan {
    qsizetype size = 0;
    bool malformed = false;
    bool chunked = false;
    bool badLength = false;
    std::optional<qint64> length;
};

// The library joins a line that is folded into the one before to that header's name. Each name that it has
// not joined lies in the request as it came, just before its colon, the blanks after it and its value.
bool IsJoined(const char* key, const char* value) {
    const char* end = key + std::strlen(key);
    const auto nameEnd = reinterpret_cast<std::uintptr_t>(end);
    const auto valueStart = reinterpret_cast<std::uintptr_t>(value);
    if (valueStart <= nameEnd || valueStart - nameEnd > kLongestGap) return true;
    return !std::all_of(end + 1, value, [](char character) { return character == ' ' || character == '\t'; });
}

MHD_Result ScanHeader(void* scan, MHD_ValueKind, const char* key, const char* value) {
    HeadScan& head = *static_cast<HeadScan*>(scan);
    const QByteArrayView name(key), text(value ? value : "");
    head.size += name.size() + text.size() + 4;
    // A space before the colon leaves a name that is no token.
    if (!IsToken(name) || !IsFieldValue(text) || (value && IsJoined(key, value))) head.malformed = true;
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
        const auto length = LengthOf(text);
        if (!length || (head.length && *head.length != *length)) head.badLength = true;
        head.length = length;
    } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
        head.chunked = true;
    }
    return MHD_YES;
}

std::optional<Refused> CheckHead(MHD_Connection* connection, const Exchange& exchange, const char* method,
                                 const char* version, const WebFront::Limits& limits) {
    if (qstrcmp(version, "HTTP/1.1") != 0 && qstrcmp(version, "HTTP/1.0") != 0)
        return Refused{kBadRequest, "not a request"};
    HeadScan head;
    head.size = exchange.target.size() + qstrlen(method) + qstrlen(version) + 4;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, ScanHeader, &head);
    if (head.malformed) return Refused{kBadRequest, "a malformed header"};
    if (head.badLength) return Refused{kBadRequest, "bad body length"};
    if (head.chunked) return Refused{kLengthRequired, "a body needs its length"};
    if (head.size > limits.longestHead) return Refused{kHeadTooLarge, "the request's head is too long"};
    if (head.length.value_or(0) > limits.longestBody) return Refused{kBodyTooLarge, "the body is too long"};
    return std::nullopt;
}

WebFront::Request Read(QByteArrayView method, const QByteArray& target, const QByteArray& body) {
    const QUrl url(QString::fromLatin1(target));
    // Kept encoded, so that a line break in it cannot forge a line of the log.
    const QString path = url.path(QUrl::FullyEncoded);
    if (method == "POST" && path.startsWith(kApiRoot)) return {path.mid(kApiRoot.size()), Http::Decode(body)};
    if (method == "GET" && path == kAnalyticsPath)
        return {"Analytics/Collect", Http::Decode(url.query(QUrl::FullyEncoded).toUtf8())};
    return {};
}

QHostAddress PeerOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    return info ? QHostAddress(info->client_addr) : QHostAddress();
}

// All that the client has sent on the connection so far.
std::uint64_t BytesReceived(MHD_socket socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 0;
    return info.tcpi_bytes_received;
}

Link* LinkOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Link*>(info->socket_context) : nullptr;
}

// The last refusal that the library made on this thread, from its log; a status of 0 when none is left to
// log.
thread_local Refused libraryRefusal{0, ""};
thread_local const char* libraryCause = nullptr;

void HearLibrary(void*, const char* format, va_list arguments) {
    std::array<char, 512> text;
    std::vsnprintf(text.data(), text.size(), format, arguments);
    static constexpr QByteArrayView kStatus = "HTTP response code is ";
    const QByteArrayView message(text.data());
    // The library says what was wrong, then what it answers.
    if (message.contains("Content-Length")) libraryCause = "bad body length";
    if (message.contains("Host")) libraryCause = "a request without a Host";
    if (const qsizetype at = message.indexOf(kStatus); at >= 0) {
        const QByteArrayView status = message.sliced(at + kStatus.size());
        const int code = status.first(std::min<qsizetype>(status.size(), 3)).toInt();
        libraryRefusal = {code, libraryCause ? libraryCause : TextOf(code)};
        libraryCause = nullptr;
    }
}

}  // namespace

class WebFront::Listener {
public:
    Listener(Handler handler, Limits limits) : handler(std::move(handler)), limits(limits) {
        gate->listener = this;
    }

    ~Listener() {
        {
            const std::scoped_lock lock(gate->mutex);
            gate->listener = nullptr;
        }
        std::vector<MHD_Connection*> unanswered;
        {
            const std::scoped_lock lock(mutex);
            watching = false;
            stopping = true;
            for (const auto& [request, exchange] : held)
                if (!exchange->reply) unanswered.push_back(exchange->connection);
        }
        watched.notify_all();
        if (watchdog.joinable()) watchdog.join();
        if (!daemon) return;
        // The library stops only once no connection is held for an answer: those that wait are closed first.
        for (MHD_Connection* connection : unanswered) MHD_resume_connection(connection);
        for (int wait = 0; wait < kMostStopWaits; ++wait) {
            {
                const std::scoped_lock lock(mutex);
                if (held.empty()) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        MHD_stop_daemon(daemon);
    }

    void Listen(const QHostAddress& address, quint16 wantedPort) {
        sockaddr_storage socketAddress{};
        unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
        if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            auto& ip6 = reinterpret_cast<sockaddr_in6&>(socketAddress);
            ip6.sin6_family = AF_INET6;
            ip6.sin6_port = htons(wantedPort);
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(&ip6.sin6_addr, &bytes, sizeof bytes);
            flags |= MHD_USE_IPv6;
        } else {
            auto& ip4 = reinterpret_cast<sockaddr_in&>(socketAddress);
            ip4.sin_family = AF_INET;
            ip4.sin_port = htons(wantedPort);
            ip4.sin_addr.s_addr = htonl(address == QHostAddress::Any ? INADDR_ANY : address.toIPv4Address());
        }
        daemon = MHD_start_daemon(
            flags, wantedPort, &Listener::Admit, this, &Listener::Access, this, MHD_OPTION_EXTERNAL_LOGGER,
            HearLibrary, nullptr, MHD_OPTION_SOCK_ADDR, &socketAddress, MHD_OPTION_STRICT_FOR_CLIENT, 1,
            MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(limits.MostFiles()),
            MHD_OPTION_CONNECTION_MEMORY_LIMIT,
            static_cast<size_t>(limits.longestHead + kConnectionMemoryBeyondHead),
            MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits.idleSeconds),
            MHD_OPTION_URI_LOG_CALLBACK, &Listener::Begin, this, MHD_OPTION_NOTIFY_COMPLETED, &Listener::End,
            this, MHD_OPTION_NOTIFY_CONNECTION, &Listener::Notice, this, MHD_OPTION_END);
        if (!daemon) {
            throw std::runtime_error(QString("Cannot listen on port %1: %2")
                                         .arg(wantedPort)
                                         .arg(qt_error_string(errno))
                                         .toStdString());
        }
        watchdog = std::thread(&Listener::Watch, this);
    }

    quint16 Port() const { return MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port; }
    AddressLog& ClientLog() { return log; }

private:
    // A new connection, refused when there are too many from its address, or when there are too many in all
    // and its address holds as many as any other.
    static MHD_Result Admit(void* self, const sockaddr* address, socklen_t) {
        auto& listener = *static_cast<Listener*>(self);
        const QHostAddress peer(address);
        {
            const std::scoped_lock lock(listener.mutex);
            if (listener.perAddress.value(AddressKey(peer)) < listener.limits.mostFromOneAddress &&
                listener.MakeRoomFor(AddressKey(peer)))
                return MHD_YES;
        }
        listener.Note({kServiceUnavailable, "too many connections"}, peer);
        return MHD_NO;
    }

    // Whether a connection from `key` (an AddressKey) may be taken. At the cap, the address that holds the
    // most connections gives up one that is not being answered, as long as `key` then holds fewer than it:
    // strangers who hold many connections from a few addresses cannot shut out another address. Called with
    // `mutex` held.
    bool MakeRoomFor(const QHostAddress& key) {
        const auto open = [](const Link* link) { return link->phase != Link::Phase::Refused; };
        if (std::ranges::count_if(links, open) < limits.mostConnections) return true;
        QHash<QHostAddress, QList<Link*>> held;
        for (Link* link : std::as_const(links))
            if (open(link) && link->phase != Link::Phase::Answering)
                held[AddressKey(link->peer)].append(link);
        const auto most =
            std::ranges::max_element(held, {}, [](const QList<Link*>& ofOne) { return ofOne.size(); });
        if (most == held.end() || held.value(key).size() + 1 >= most->size()) return false;
        Reject(*most->front(), {kServiceUnavailable, "too many connections"}, SteadyClock::now());
        return true;
    }

    static void Notice(void* self, MHD_Connection* connection, void** socketContext,
                       MHD_ConnectionNotificationCode code) {
        auto& listener = *static_cast<Listener*>(self);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* fd =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            auto* link = new Link{fd->connect_fd, PeerOf(connection), Link::Phase::Idle,
                                  SteadyClock::now() + std::chrono::seconds(listener.limits.idleSeconds)};
            const std::scoped_lock lock(listener.mutex);
            listener.links.insert(link);
            ++listener.perAddress[AddressKey(link->peer)];
            *socketContext = link;
            return;
        }
        auto* link = static_cast<Link*>(*socketContext);
        if (!link) return;
        // The library closes a connection whose next line is no request line without a word. The end of what
        // the client sent counts as one byte when the client has closed first.
        if (!listener.LogLibraryRefusal(link->peer) && link->phase == Link::Phase::Idle &&
            BytesReceived(link->socket) > link->taken + 1)
            listener.Note({kBadRequest, "not a request"}, link->peer);
        const std::scoped_lock lock(listener.mutex);
        listener.links.remove(link);
        if (--listener.perAddress[AddressKey(link->peer)] <= 0)
            listener.perAddress.remove(AddressKey(link->peer));
        delete link;
    }

    // The request line has come; the rest of the request has `requestSeconds` from now.
    static void* Begin(void* self, const char* target, MHD_Connection* connection) {
        auto& listener = *static_cast<Listener*>(self);
        if (Link* link = LinkOf(connection)) {
            const std::scoped_lock lock(listener.mutex);
            if (link->phase == Link::Phase::Idle) {
                link->phase = Link::Phase::Reading;
                link->deadline = SteadyClock::now() + std::chrono::seconds(listener.limits.requestSeconds);
            }
        }
        return new std::shared_ptr<Exchange>(new Exchange{connection, target});
    }

    static void End(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode code) {
        auto& listener = *static_cast<Listener*>(self);
        auto* exchange = static_cast<std::shared_ptr<Exchange>*>(*context);
        Link* link = LinkOf(connection);
        if (code == MHD_REQUEST_TERMINATED_WITH_ERROR && link) listener.LogLibraryRefusal(link->peer);
        if (link) {
            const std::scoped_lock lock(listener.mutex);
            // The library's own time-out, for a client that stopped sending.
            if (code == MHD_REQUEST_TERMINATED_TIMEOUT_REACHED && link->phase == Link::Phase::Reading)
                listener.Note(kTooSlow, link->peer);
            // A request cut short is no stranger's line.
            link->taken = code == MHD_REQUEST_TERMINATED_COMPLETED_OK && exchange
                              ? link->taken + (*exchange)->headSize + (*exchange)->bodyLength
                              : BytesReceived(link->socket);
            if (link->phase != Link::Phase::Refused) {
                link->phase = Link::Phase::Idle;
                link->deadline = SteadyClock::now() + std::chrono::seconds(listener.limits.idleSeconds);
            }
        }
        if (exchange) {
            {
                const std::scoped_lock lock(listener.mutex);
                (*exchange)->connection = nullptr;
                listener.held.erase(exchange->get());
            }
            delete exchange;
        }
        *context = nullptr;
    }

    // Whether there was one to log.
    bool LogLibraryRefusal(const QHostAddress& peer) {
        if (libraryRefusal.status == 0) return false;
        Note(libraryRefusal, peer);
        libraryRefusal.status = 0;
        return true;
    }

    // Posted to the thread of `context`, where the rest of the log is written.
    void Note(const Refused& refused, const QHostAddress& peer) {
        const auto line = log.Admit(
            peer,
            QString("Server: refused %1 to %2: %3").arg(refused.status).arg(peer.toString(), refused.text));
        if (!line) return;
        QMetaObject::invokeMethod(
            &context, [line = *line] { Log::Warning(line); }, Qt::QueuedConnection);
    }

    static MHD_Result Access(void* self, MHD_Connection* connection, const char*, const char* method,
                             const char* version, const char* upload, size_t* uploadSize, void** context) {
        auto& listener = *static_cast<Listener*>(self);
        if (!*context) *context = new std::shared_ptr<Exchange>(new Exchange{connection});
        Exchange& exchange = **static_cast<std::shared_ptr<Exchange>*>(*context);
        Link* link = LinkOf(connection);
        std::optional<std::pair<int, QByteArray>> reply;
        {
            const std::scoped_lock lock(listener.mutex);
            if (link && link->phase == Link::Phase::Refused) {
                // What comes after a refusal is thrown away until the client stops or time is up.
                if (*uploadSize == 0) return MHD_NO;
                *uploadSize = 0;
                return MHD_YES;
            }
            reply = exchange.reply;
            if (reply) listener.held.erase(&exchange);
        }
        if (reply) return Send(connection, reply->first, reply->second);
        if (exchange.suspended) {
            const std::scoped_lock lock(listener.mutex);
            if (!listener.stopping) return MHD_YES;
            listener.held.erase(&exchange);
            return MHD_NO;
        }
        if (!exchange.headChecked) {
            exchange.headChecked = true;
            if (const auto* info =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE))
                exchange.headSize = info->header_size;
            if (const auto refused = CheckHead(connection, exchange, method, version, listener.limits))
                return listener.Refuse(connection, *refused);
            const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length");
            exchange.bodyLength = length ? LengthOf(length).value_or(0) : 0;
            exchange.body.reserve(exchange.bodyLength);
            return MHD_YES;
        }
        if (*uploadSize > 0) {
            const size_t size = std::exchange(*uploadSize, 0);
            if (link && SteadyClock::now() > listener.DeadlineOf(*link))
                return listener.Refuse(connection, kTooSlow);
            const auto room = static_cast<size_t>(exchange.bodyLength - exchange.body.size());
            exchange.body.append(upload, static_cast<qsizetype>(std::min(size, room)));
            return MHD_YES;
        }
        WebFront::Request request = Read(method, exchange.target, exchange.body);
        request.peer = link ? link->peer : PeerOf(connection);
        request.respond = [gate = listener.gate,
                           exchange = *static_cast<std::shared_ptr<Exchange>*>(*context)](
                              int status, const QByteArray& body) { Answer(*gate, *exchange, status, body); };
        {
            const std::scoped_lock lock(listener.mutex);
            if (link && link->phase == Link::Phase::Refused) return MHD_NO;
            if (link) link->phase = Link::Phase::Answering;
            if (listener.stopping) return MHD_NO;
            listener.held.emplace(&exchange, *static_cast<std::shared_ptr<Exchange>*>(*context));
            // Under the lock, so that a stopping front sees it suspended once it is held.
            exchange.suspended = true;
            MHD_suspend_connection(connection);
        }
        QMetaObject::invokeMethod(
            &listener.context, [&listener, request] { listener.handler(request); }, Qt::QueuedConnection);
        return MHD_YES;
    }

    SteadyClock::time_point DeadlineOf(const Link& link) {
        const std::scoped_lock lock(mutex);
        return link.deadline;
    }

    // What an answer needs of the listener, which it may outlive.
    struct Gate {
        std::mutex mutex;  // held while a connection is resumed, so that none is once the daemon stops
        Listener* listener = nullptr;
    };

    // From any thread; only the first answer of a request counts.
    static void Answer(Gate& gate, Exchange& exchange, int status, const QByteArray& body) {
        const std::scoped_lock resume(gate.mutex);
        if (!gate.listener) return;
        MHD_Connection* connection = nullptr;
        {
            const std::scoped_lock lock(gate.listener->mutex);
            if (exchange.reply || !exchange.connection || !exchange.suspended || gate.listener->stopping)
                return;
            exchange.reply.emplace(status, body);
            connection = exchange.connection;
        }
        MHD_resume_connection(connection);
    }

    static MHD_Result Send(MHD_Connection* connection, int status, const QByteArray& body) {
        MHD_Response* response = MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()),
                                                                 MHD_RESPMEM_MUST_COPY);
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, kContentType);
        const MHD_Result queued = MHD_queue_response(connection, status, response);
        MHD_destroy_response(response);
        return queued;
    }

    // Answers with the error text and closes once it has gone; the rest of the request is not read.
    MHD_Result Refuse(MHD_Connection* connection, const Refused& refused) {
        Link* link = LinkOf(connection);
        if (!link) return MHD_NO;
        const std::scoped_lock lock(mutex);
        Reject(*link, refused, SteadyClock::now());
        return MHD_YES;
    }

    // Ends the requests that take too long and the connections that stay idle too long, which the library
    // would let go on for as long as each byte comes within its time-out.
    void Watch() {
        std::unique_lock lock(mutex);
        while (watching) {
            watched.wait_for(lock, kWatchInterval);
            const auto now = SteadyClock::now();
            for (Link* link : std::as_const(links)) {
                if (now <= link->deadline) continue;
                switch (link->phase) {
                    case Link::Phase::Reading: Reject(*link, kTooSlow, now); continue;
                    case Link::Phase::Idle: ::shutdown(link->socket, SHUT_RDWR); break;
                    case Link::Phase::Refused: ::shutdown(link->socket, SHUT_RD); break;
                    case Link::Phase::Answering: continue;
                }
                // The library closes it once it sees that it can read no more.
                link->phase = Link::Phase::Refused;
                link->deadline = SteadyClock::time_point::max();
            }
        }
    }

    // The answer to a request that is not read to its end. The library would close the connection as soon as
    // it had sent an answer, and a client that is still sending would then lose it, so it goes out here,
    // while nothing else writes to the connection. Called with `mutex` held.
    void Reject(Link& link, const Refused& refused, SteadyClock::time_point now) {
        const QByteArray body = Packed(refused.text);
        const QByteArray answer = "HTTP/1.1 " + QByteArray::number(refused.status) + ' ' +
                                  ReasonPhrase(refused.status) + "\r\nContent-Type: " + kContentType +
                                  "\r\nContent-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body;
        ::send(link.socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::shutdown(link.socket, SHUT_WR);
        link.phase = Link::Phase::Refused;
        link.deadline = now + kDrainTime;
        Note(refused, link.peer);
    }

    Handler handler;
    const Limits limits;
    // Where the handler runs and the log is written.
    QObject context;
    AddressLog log;
    MHD_Daemon* daemon = nullptr;

    // Guards the links and the requests' state.
    std::mutex mutex;
    QSet<Link*> links;
    QHash<QHostAddress, int> perAddress;
    bool watching = true;
    std::condition_variable watched;
    std::thread watchdog;
    // The requests whose connections the library holds suspended, until it has taken their answers.
    std::unordered_map<Exchange*, std::shared_ptr<Exchange>> held;
    bool stopping = false;

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};

WebFront::WebFront(const QHostAddress& address, quint16 wantedPort, Handler handler, Limits limits)
    : listener(std::make_unique<Listener>(std::move(handler), limits)) {
    listener->Listen(address, wantedPort);
}

WebFront::~WebFront() = default;

quint16 WebFront::Port() const { return listener->Port(); }

AddressLog& WebFront::ClientLog() { return listener->ClientLog(); }

}  // namespace Server
