/*
 * Relays frames between the game and the real hub, with one Link for each stream that the game
 * opens. FromGame notes which method each message id called, so that FromHub can match a reply to
 * its method and to the rules set by Spoil. Each noted call holds the test's clock; a spoilt one
 * lets it run freely until Close finds no link that still waits in vain.
 */
#include "tests/support/hub_stand_in.h"

#include "persistence/wire/wire_codec.h"
#include "protocol/hub_methods.h"

namespace {

// These are the numbers of elements in a frame. Calls and replies both have three and are told
// apart by their direction.
constexpr int kCallWithReply = 3;
constexpr int kReply = 3;
constexpr int kErrorReply = 4;
constexpr int kBroadcast = 2;
// A map that claims four thousand million entries.
const QByteArray kUnreadable("\xdf\xff\xff\xff\xff", 5);

// The list is emptied before anything is written, so each frame goes out once; frames whose stream
// is gone are dropped.
void Send(std::list<std::pair<std::weak_ptr<HubStream>, QByteArray>>& frames) {
    for (const auto& [stream, frame] : std::exchange(frames, {})) {
        if (const auto open = stream.lock()) open->Write(frame);
    }
}

}  // namespace

HubStandIn::HubStandIn(TestServer& server)
    : listener(std::make_unique<HubListener>("127.0.0.1", 0, [this](auto game) { Accept(std::move(game)); })),
      channel(HubChannel::Connect("127.0.0.1", server.Hub().Port())) {
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return channel->HasConnected(); }));
    // Only the hub's port changes; web requests still go straight to the server.
    TestProfile::UseServer(server.Game().Port(), listener->Port());
}

HubStandIn::~HubStandIn() {
    // Dropping the links also drops the clock holds of their unanswered calls.
    links.clear();
    TestClock::holdsForPendingWork = true;
}

void HubStandIn::Spoil(int methodId, Spoiling how, int count) { rules.push_back({methodId, how, count}); }

void HubStandIn::Release() { Send(held); }

void HubStandIn::PassOnCommands() { Send(commands); }

void HubStandIn::Accept(std::shared_ptr<HubStream> game) {
    ++streams;
    // The callbacks keep a reference to the link, which stays valid because a list never moves its
    // elements.
    Link& link = links.emplace_back(Link{std::move(game), channel->OpenStream()});
    link.game->onFrame = [this, &link](const QByteArray& frame) { FromGame(link, frame); };
    link.hub->onFrame = [this, &link](const QByteArray& frame) { FromHub(link, frame); };
    link.game->onEnd = [this, &link] { Close(link); };
    link.hub->onEnd = [this, &link] { Close(link); };
}

void HubStandIn::FromGame(Link& link, const QByteArray& frame) {
    const Wire::Value call = Wire::Value::Parse(frame);
    if (call.Size() == kCallWithReply) {
        const int method = Wire::Read<int>(call.At(1));
        const auto rule = std::ranges::find_if(
            lost, [&](const Rule& rule) { return rule.methodId == method && rule.count > 0; });
        if (rule != lost.end()) {
            --rule->count;
            return Spoilt(link);
        }
        // Noted only once no rule has taken the call, so a lost call never holds the clock.
        link.calls[Wire::Read<int>(call.At(0))] = {method, std::make_shared<TestClock::Hold>()};
    }
    link.hub->Write(frame);
}

// A reply that does not come holds the test's clock no longer.
void HubStandIn::Spoilt(Link& link) {
    ++spoiled;
    link.waitsInVain = true;
    TestClock::holdsForPendingWork = false;
}

void HubStandIn::FromHub(Link& link, const QByteArray& frame) {
    if (muted) {
        // No reply will get through to release these calls, so their holds go now.
        link.calls.clear();
        link.waitsInVain = true;
        TestClock::holdsForPendingWork = false;
        return;
    }
    const Wire::Value reply = Wire::Value::Parse(frame);
    if (holdsCommands && reply.Size() == kBroadcast &&
        Wire::Read<int>(reply.At(0)) == ServiceDefinition::IRoomHubReceiver::kOnAct)
        return void(commands.emplace_back(link.game, frame));
    // Taking the call out also ends its hold, but only when this function returns, after the frame
    // has been passed on. Other frames, and replies to unknown ids, give an empty node and pass
    // unspoilt.
    const auto call = reply.Size() == kReply || reply.Size() == kErrorReply
                          ? link.calls.extract(Wire::Read<int>(reply.At(0)))
                          : decltype(link.calls)::node_type();
    // The first rule for the method with a count left applies. After Spoil(id, Drop, 2), two
    // replies are dropped and the third passes.
    const auto rule = !call ? rules.end() : std::ranges::find_if(rules, [&](const Rule& rule) {
        return rule.methodId == call.mapped().first && rule.count > 0;
    });
    if (rule == rules.end()) return link.game->Write(frame);
    --rule->count;
    // Drop writes and keeps nothing, so it needs no branch.
    if (rule->how == Garble) link.game->Write(kUnreadable);
    if (rule->how == Withhold) held.emplace_back(link.game, frame);
    Spoilt(link);
}

// Either end closes the other. The clock holds again once no stream waits for a reply that is not coming.
void HubStandIn::Close(Link& link) {
    // The link goes first, so its own vain wait no longer counts below.
    links.remove_if([&](const Link& other) { return &other == &link; });
    if (std::ranges::none_of(links, &Link::waitsInVain)) TestClock::holdsForPendingWork = true;
}
