/*
 * Carries the hub's frames over the gRPC core API, one message to a frame, for the client's end
 * and the listener's. Each operation is started alone with a completion as its tag, and the shared
 * queue brings that completion back. A stream keeps one receive out and at most one send, each
 * completion starting the next. Completions own their buffers but hold the stream or channel
 * weakly, so letting go of either is enough to end it. The listener's completion holds a plain
 * pointer instead, so the listener's destructor has to empty the shared accept function first.
 */
#include "protocol/hub_stream.h"

#include <fcntl.h>
#include <grpc/byte_buffer_reader.h>
#include <grpc/grpc.h>
#include <grpc/grpc_posix.h>
#include <grpc/grpc_security.h>
#include <grpc/support/alloc.h>

#include "protocol/grpc_queue.h"
#include "protocol/hub_methods.h"

namespace {

// Limits what is received, not what is written: a longer message fails the call instead of
// arriving cut.
constexpr int kLongestFrame = 64 * 1024;
constexpr std::size_t kMostUnsent = 4096;
constexpr int kRetryMilliseconds = 1000;

grpc_completion_queue* Queue() { return GrpcQueue::Instance().Handle(); }

// An IPv6 host has colons of its own and needs brackets: "::1" and 5000 give "[::1]:5000".
QByteArray Address(const QString& host, int port) {
    return QString(host.contains(':') ? "[%1]:%2" : "%1:%2").arg(host).arg(port).toUtf8();
}

const grpc_channel_args* Settings() {
    const auto setting = [](const char* key, int value) {
        return grpc_arg{GRPC_ARG_INTEGER, const_cast<char*>(key), {.integer = value}};
    };
    // Static, because the returned arguments point into this array. Without port reuse, a port
    // that another listener holds cannot be bound again; without the proxy setting, gRPC would
    // follow the proxy variables of the environment.
    static std::array settings{setting(GRPC_ARG_MAX_RECEIVE_MESSAGE_LENGTH, kLongestFrame),
                               setting(GRPC_ARG_ALLOW_REUSEPORT, 0), setting(GRPC_ARG_ENABLE_HTTP_PROXY, 0),
                               setting(GRPC_ARG_ENABLE_RETRIES, 0),
                               // A new channel is a new connection, not the one that has just been given up.
                               setting(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1),
                               setting(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, kRetryMilliseconds)};
    static const grpc_channel_args all{settings.size(), settings.data()};
    return &all;
}

// What gRPC reads and fills while an operation is out; its completion keeps it alive.
struct Buffers {
    // Every member starts in a state that these functions accept, so it does not matter which of
    // them the operation filled. The call is not released here, since AwaitCall hands it to a
    // HubStream.
    ~Buffers() {
        grpc_byte_buffer_destroy(message);
        grpc_metadata_array_destroy(&metadata);
        grpc_slice_unref(statusDetails);
        grpc_call_details_destroy(&callDetails);
    }

    grpc_byte_buffer* message = nullptr;
    grpc_metadata_array metadata{};
    grpc_status_code status{};
    grpc_slice statusDetails = grpc_empty_slice();
    grpc_call* call = nullptr;
    grpc_call_details callDetails{};
};

// gRPC reads a socket that it is given until it would block, so one that blocks would hold the thread
// that serves every connection; an accepted or connected socket blocks unless told otherwise.
int NonBlocking(int socket) {
    const int flags = fcntl(socket, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK) == 0) fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    return socket;
}

// The tag owns the completion. A refused batch never reaches the queue, so its tag is deleted
// here. Refusal means misuse, such as a second receive while one is out; a lost connection shows
// as a false `succeeded` instead.
void Start(grpc_call* call, const grpc_op& operation, GrpcQueue::Completion completion) {
    void* const tag = GrpcQueue::Tag(std::move(completion));
    if (grpc_call_start_batch(call, &operation, 1, tag, nullptr) == GRPC_CALL_OK) return;
    delete static_cast<GrpcQueue::Completion*>(tag);
    throw std::logic_error("gRPC refused an operation");
}

QByteArray BytesOf(grpc_byte_buffer* message) {
    grpc_byte_buffer_reader reader;
    if (!grpc_byte_buffer_reader_init(&reader, message)) return {};
    const grpc_slice all = grpc_byte_buffer_reader_readall(&reader);
    const QByteArray bytes(reinterpret_cast<const char*>(GRPC_SLICE_START_PTR(all)), GRPC_SLICE_LENGTH(all));
    grpc_slice_unref(all);
    grpc_byte_buffer_reader_destroy(&reader);
    return bytes;
}

}  // namespace

QString HubStream::Peer() const {
    char* const peer = grpc_call_get_peer(call);
    const QString text = QString::fromUtf8(peer);
    gpr_free(peer);
    return text;
}

// The cancel makes the operations that are still out complete. Their completions then cannot lock
// the stream and merely release their buffers.
HubStream::~HubStream() {
    grpc_call_cancel(call, nullptr);
    grpc_call_unref(call);
}

// Kept out of the constructor because Read needs weak_from_this, which works only once a
// shared_ptr owns the stream.
void HubStream::Open(bool asClient) {
    Start(call, {.op = GRPC_OP_SEND_INITIAL_METADATA}, [](bool) {});
    // Nothing reads the server's metadata or the status, but a client has to receive them. The
    // status completes only when the call ends, so `tail` lives until then.
    if (asClient) {
        const auto head = std::make_shared<Buffers>(), tail = std::make_shared<Buffers>();
        Start(call,
              {.op = GRPC_OP_RECV_INITIAL_METADATA, .data = {.recv_initial_metadata = {&head->metadata}}},
              [head](bool) {});
        Start(call,
              {.op = GRPC_OP_RECV_STATUS_ON_CLIENT,
               .data = {.recv_status_on_client = {&tail->metadata, &tail->status, &tail->statusDetails}}},
              [tail](bool) {});
    }
    Read();
}

void HubStream::Read() {
    const auto buffers = std::make_shared<Buffers>();
    Start(call, {.op = GRPC_OP_RECV_MESSAGE, .data = {.recv_message = {&buffers->message}}},
          [buffers, stream = weak_from_this()](bool succeeded) {
              const auto self = stream.lock();
              if (!self) return;
              // A null message with success is the orderly end of the stream, and a failure is any
              // other end. No read follows either, so onEnd runs once.
              if (!succeeded || !buffers->message) return self->onEnd();
              // Asked for before the callback, so that nothing is left to do afterwards. `self`
              // keeps the stream and its onFrame alive even if the callback drops the last other
              // owner.
              self->Read();
              self->onFrame(BytesOf(buffers->message));
          });
}

void HubStream::Write(const QByteArray& frame) {
    // The count includes the frame that is on its way. The new frame is dropped, and onEnd comes
    // later, from the read that the cancel fails, not from inside this call.
    if (unsent.size() == kMostUnsent) return void(grpc_call_cancel(call, nullptr));
    unsent.push_back(frame);
    // A size of 1 means that no send was out. Otherwise the completion of the send in front starts
    // the next, as gRPC takes one send at a time.
    if (unsent.size() == 1) WriteNext();
}

void HubStream::WriteNext() {
    const auto buffers = std::make_shared<Buffers>();
    grpc_slice bytes = grpc_slice_from_copied_buffer(unsent.front().constData(), unsent.front().size());
    buffers->message = grpc_raw_byte_buffer_create(&bytes, 1);
    grpc_slice_unref(bytes);
    Start(call, {.op = GRPC_OP_SEND_MESSAGE, .data = {.send_message = {buffers->message}}},
          [buffers, stream = weak_from_this()](bool succeeded) {
              // After a failure the read tells of the end.
              const auto self = stream.lock();
              // The failed frame stays in front, which also keeps Write from starting another
              // send.
              if (!self || !succeeded) return;
              self->unsent.pop_front();
              if (!self->unsent.empty()) self->WriteNext();
          });
}

std::shared_ptr<HubChannel> HubChannel::Connect(const QString& host, int port) {
    // The instance starts gRPC, so it has to come before the other gRPC calls.
    GrpcQueue::Instance();
    grpc_channel_credentials* const credentials = grpc_insecure_credentials_create();
    const auto made =
        std::make_shared<HubChannel>(grpc_channel_create(Address(host, port), credentials, Settings()));
    grpc_channel_credentials_release(credentials);
    // Only after make_shared, because Watch takes a weak pointer to the channel.
    made->Watch();
    return made;
}

std::shared_ptr<HubChannel> HubChannel::OverSocket(int socket) {
    GrpcQueue::Instance();
    grpc_channel_credentials* const credentials = grpc_insecure_credentials_create();
    const auto made = std::make_shared<HubChannel>(
        grpc_channel_create_from_fd("socket", NonBlocking(socket), credentials, Settings()));
    grpc_channel_credentials_release(credentials);
    return made;
}

HubChannel::~HubChannel() { grpc_channel_destroy(channel); }

void HubChannel::Watch() {
    const grpc_connectivity_state state = grpc_channel_check_connectivity_state(channel, true);
    connected = state == GRPC_CHANNEL_READY;
    // The first attempt is over at the first state that is neither idle nor connecting; later
    // resets change nothing.
    if (state != GRPC_CHANNEL_IDLE && state != GRPC_CHANNEL_CONNECTING) firstAttempt.reset();
    // Watching stops at the first success, so `connected` stays true even if the connection is
    // lost later.
    if (connected || state == GRPC_CHANNEL_SHUTDOWN) return;
    // A watch keeps the channel open, so it must not last for ever.
    const gpr_timespec limit =
        gpr_time_add(gpr_now(GPR_CLOCK_MONOTONIC), gpr_time_from_millis(kRetryMilliseconds, GPR_TIMESPAN));
    // Completes when the state changes or after a second, and looks again in both cases, so the
    // bool is ignored.
    grpc_channel_watch_connectivity_state(channel, state, limit, Queue(),
                                          GrpcQueue::Tag([watched = weak_from_this()](bool) {
                                              if (const auto self = watched.lock()) self->Watch();
                                          }));
}

HubChannel::State HubChannel::GetState(bool tryToConnect) const {
    // The cast relies on State listing its values in the order of grpc_connectivity_state.
    return static_cast<State>(grpc_channel_check_connectivity_state(channel, tryToConnect));
}

std::shared_ptr<HubStream> HubChannel::OpenStream() {
    const auto stream = std::make_shared<HubStream>(
        grpc_channel_create_call(channel, nullptr, GRPC_PROPAGATE_DEFAULTS, Queue(),
                                 grpc_slice_from_static_string(ServiceDefinition::kHubPath), nullptr,
                                 gpr_inf_future(GPR_CLOCK_MONOTONIC), nullptr));
    stream->Open(true);
    return stream;
}

HubListener::HubListener(Accept accept) : accept(std::make_shared<Accept>(std::move(accept))) {
    grpc_completion_queue* const queue = Queue();  // which starts gRPC
    server = grpc_server_create(Settings(), nullptr);
    grpc_server_register_completion_queue(server, queue, nullptr);
    grpc_server_start(server);
    AwaitCall();
}

HubListener::HubListener(const QString& host, int wantedPort, Accept accept)
    : accept(std::make_shared<Accept>(std::move(accept))) {
    grpc_completion_queue* const queue = Queue();
    server = grpc_server_create(Settings(), nullptr);
    grpc_server_register_completion_queue(server, queue, nullptr);
    grpc_server_credentials* const credentials = grpc_insecure_server_credentials_create();
    // Gives the port that was bound, which is how a wanted port of 0 becomes a real one, or 0 on
    // failure.
    port = grpc_server_add_http2_port(server, Address(host, wantedPort), credentials);
    grpc_server_credentials_release(credentials);
    // A constructor that throws gets no destructor, so the server is released here. It has not
    // started and needs no shutdown.
    if (port == 0) {
        grpc_server_destroy(server);
        throw std::runtime_error("The hub cannot listen on " + Address(host, wantedPort).toStdString());
    }
    grpc_server_start(server);
    AwaitCall();
}

void HubListener::Adopt(int socket) {
    grpc_server_credentials* const credentials = grpc_insecure_server_credentials_create();
    grpc_server_add_channel_from_fd(server, NonBlocking(socket), credentials);
    grpc_server_credentials_release(credentials);
}

HubListener::~HubListener() {
    *accept = nullptr;
    // With the accept function emptied, the request still out neither uses `this` nor asks for
    // another call. Cancelling the calls lets the shutdown finish without waiting for their ends.
    // The queue must be served until then, because the tag refers to the local `closed` and a
    // server may be destroyed only after its shutdown.
    bool closed = false;
    grpc_server_shutdown_and_notify(server, Queue(), GrpcQueue::Tag([&closed](bool) { closed = true; }));
    grpc_server_cancel_all_calls(server);
    GrpcQueue::Instance().DeliverUntil(closed);
    grpc_server_destroy(server);
}

void HubListener::AwaitCall() {
    const auto buffers = std::make_shared<Buffers>();
    const auto arrived = [this, buffers, accept = accept](bool succeeded) {
        // Wrapped before any check, so that a call which is turned away is cancelled and released
        // by the stream's destructor. The call is null when the request itself failed.
        const auto stream = buffers->call ? std::make_shared<HubStream>(buffers->call) : nullptr;
        if (!*accept) return;
        // One request takes one call, so the next is asked for at once.
        AwaitCall();
        if (!succeeded || grpc_slice_str_cmp(buffers->callDetails.method, ServiceDefinition::kHubPath) != 0)
            return;
        // Opened first, so that the initial metadata goes ahead of anything the hub writes from
        // its callback.
        stream->Open(false);
        (*accept)(stream);
    };
    grpc_server_request_call(server, &buffers->call, &buffers->callDetails, &buffers->metadata, Queue(),
                             Queue(), GrpcQueue::Tag(arrived));
}
