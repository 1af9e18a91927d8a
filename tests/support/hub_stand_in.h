#pragma once

#include <list>
#include <map>

#include "protocol/hub_stream.h"
#include "tests/support/test_server.h"

// Stands between the game and the real hub of a TestServer and passes every frame on, but spoils the replies
// that the test chooses: it drops them, sends a frame that cannot be read in their place, or keeps them back
// until Release. Make it after the server and before the Player; the game then reaches the hub through it,
// while a HubPlayer still talks to the hub itself.
//     HubStandIn standIn(server);
//     standIn.Spoil(IRoomHub::Comeback::kId, HubStandIn::Drop);
// A reply that never comes holds the test's clock, so a drop or a hold lets it run freely until the game has
// let go of the stream that waited for it; a reply that the hub has yet to send, or that is on its way, holds
// it all the same.
class HubStandIn {
public:
    enum Spoiling { Drop, Garble, Withhold };

    explicit HubStandIn(TestServer& server);
    HubStandIn(const HubStandIn&) = delete;
    ~HubStandIn();

    // The next `count` replies to the method, whose id is one of IRoomHub's.
    void Spoil(int methodId, Spoiling how, int count = 1);
    // The next `count` calls of the game to the method never reach the hub, as on a network that has died
    // without a word. Counts as spoiling.
    void Lose(int methodId, int count = 1) { lost.push_back({methodId, Drop, count}); }
    // Passes nothing more from the hub to the game, as a hub that hangs. Like a spoilt reply, each frame kept
    // from the game lets the test's clock run freely until the game lets go of its stream; Spoiled does not
    // count them.
    void Mute() { muted = true; }
    // Passes the hub's frames on again, to the streams that the game opens from now on.
    void Unmute() { muted = false; }
    // From now on the hub's commands, its OnAct frames, are kept from the game, in order, as on a network
    // that brings them late; its replies and checks still pass. The test's clock runs on meanwhile: it is the
    // test that says how late they come. Once the hub has written a command, it reaches the stand-in in real
    // time.
    void HoldCommands() { holdsCommands = true; }
    // The commands kept back now.
    int HeldCommands() const { return static_cast<int>(commands.size()); }
    // Sends the commands kept back, in order, on the streams that are still open, and keeps those that come
    // later as before. They reach the game in real time.
    void PassOnCommands();
    // The replies spoiled so far.
    int Spoiled() const { return spoiled; }
    // The streams that the game has opened so far.
    int Streams() const { return streams; }
    // Sends the replies kept back, on the streams that are still open.
    void Release();

private:
    struct Link {
        std::shared_ptr<HubStream> game, hub;
        // The method of each call that waits for its reply, by message id, holding the test's clock until
        // the reply comes, however freely it runs meanwhile for a reply that never will.
        std::map<int, std::pair<int, std::shared_ptr<TestClock::Hold>>> calls;
        bool waitsInVain = false;
    };
    struct Rule {
        int methodId;
        Spoiling how;
        int count;
    };

    void Accept(std::shared_ptr<HubStream> game);
    void FromGame(Link& link, const QByteArray& frame);
    void FromHub(Link& link, const QByteArray& frame);
    void Spoilt(Link& link);
    void Close(Link& link);

    // Outlives the streams that it hands over.
    std::unique_ptr<HubListener> listener;
    std::shared_ptr<HubChannel> channel;
    std::list<Link> links;
    std::list<Rule> rules, lost;
    std::list<std::pair<std::weak_ptr<HubStream>, QByteArray>> held, commands;
    int spoiled = 0;
    bool muted = false;
    bool holdsCommands = false;
    int streams = 0;
};
