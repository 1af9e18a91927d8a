/*
 * Checks what travels between client and hub: the text of a game action and the frames that carry
 * calls and replies. ReproductionAction is tried without a network, since it parses and prints by
 * itself. HubClient opens a local connection and collects the client's frames as hex in frames and
 * its callbacks as words in heard. The test writes raw bytes through peer and compares both lists,
 * so order counts as much as content.
 */
#include <gtest/gtest.h>

#include "online/hub/reproduction_action.h"
#include "online/hub/room_hub_client.h"
#include "tests/support/fixtures.h"

using namespace ServiceDefinition;

TEST(CommandText, SurvivesTheRoundTrip) {
    for (const char* text : {"0,0,33430#1#1#0", "1,0,00551#22#14#1", "1,1,", "1,2,1", "0,2,0", "0,3,-2",
                             "1,4,3#0#5", "0,5,", "0,77,"}) {
        ReproductionAction action;
        EXPECT_EQ(action.SetStringFormat(text), 0) << text;
        EXPECT_EQ(action.GetStringFormat(), text);
    }
    ReproductionAction push;
    push.SetStringFormat("0,0,33430#1#1#0");
    EXPECT_EQ(push.te.PrintData(), "7776FU");
}

TEST(CommandText, SaysWhatIsWrongWithIt) {
    // The code tells which part did not read: 3 for the first field, 4 for the second, 7 to 9 for
    // the argument of kinds 2 to 4, and 99 for a move of kind 0. One comma more turns an accepted
    // text of kind 1 into code 2. Blanks and a plus sign around a number pass, and so does a lone
    // first field.
    const std::pair<const char*, int> cases[]{
        {"", 1},        {"0,1,,,,,,,,,", 2},    {"0,1,,,,,,,,", 0},    {"x,1,", 3},
        {"0,x,", 4},    {"0,2,y", 7},           {"0,3,y", 8},          {"0,4,0#0#0", 9},
        {"0,4,1#2", 9}, {"0,0,3343#1#1#0", 99}, {"0,0,33430#1#1", 99}, {"0,0,33-30#1#1#0", 99},
        {"0", 0},       {" +1 ,1", 0}};
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ReproductionAction().SetStringFormat(text), code) << text;
}

// The client against a server that the test speaks for, byte by byte.
struct HubClient : testing::Test, IRoomHubReceiver {
    void SetUp() override {
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return channel->HasConnected(); }));
        client.emplace(*channel, *this);
    }
    void Accept(std::shared_ptr<HubStream> stream) {
        peer = stream;
        peer->onFrame = [this](const QByteArray& frame) { frames.append(frame.toHex()); };
        peer->onEnd = [] {};
    }
    void OnJoin(const JoinResponse&) override { heard << "join"; }
    void OnAct(const ActResponse&) override { heard << "act"; }
    void OnResult(const ResultResponse&) override { heard << "result"; }
    void OnCheckAlive() override { heard << "alive"; }
    void OnDisconnect() override { heard << "end"; }

    QStringList frames, heard;
    // Port 0 lets the system pick a free port, which the channel reads from listener.Port(), so
    // the listener must be declared before the channel. The client comes last and is destroyed
    // first, because it was given a reference to the channel.
    HubListener listener{"127.0.0.1", 0, std::bind_front(&HubClient::Accept, this)};
    std::shared_ptr<HubStream> peer;
    std::shared_ptr<HubChannel> channel = HubChannel::Connect("127.0.0.1", listener.Port());
    std::optional<RoomHubClient> client;
};

TEST_F(HubClient, PairsRepliesByIdAndOutlivesGarbage) {
    const auto failed = [this](const QString&) { heard << "failed"; };
    client->Call(IRoomHub::Ready{"r", "u", 0, true},
                 [this](const auto& init) { heard << (init ? "init" : "nil"); });
    client->Call(IRoomHub::CheckAlive{"u", 0}, {}, failed);
    client->Call(IRoomHub::Comeback{"u", 0, "1"}, {}, failed);
    client->Call(IRoomHub::Act{"r", "u", 0, ""}, {}, failed);
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return frames.size() == 4; }));
    EXPECT_EQ(frames[0], "9301ce0bca329494a172a17500c3");
    EXPECT_EQ(frames[1], "9302d2ce66249892a17500");

    for (const char* frame :
         {"940209a0a0",                                               // an error reply to the second call
          "c1", "90", "92a0c0",                                       // no frames at all
          "9207c0",                                                   // an unknown broadcast
          "92ce342160dc9291c0c0",                                     // a member that is nil
          "92ce56bf1d49c0", "9301ce0bca3294c0", "9303d29e2db90ec0"})  // nil for a value record
        peer->Write(QByteArray::fromHex(frame));
    // Nine frames were written but only four are heard. The Act call is still unanswered, so
    // dropping the peer makes it fail first, and only then is the end reported.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return heard.size() == 4; }));
    peer.reset();
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return heard.contains("end"); }));
    EXPECT_EQ(heard.join(' '), "failed alive nil failed failed end");
}
