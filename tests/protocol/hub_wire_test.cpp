/*
 * Checks what travels between the game and the hub, from the text of one command to the
 * MessagePack bytes of calls, replies and broadcasts, and the rules kept by the records they
 * carry. The client tests run a real connection over loopback: what the client sends piles up in
 * frames as hex, and its callbacks leave words in heard. A test waits on the sizes of those lists
 * before it goes on, then compares the words in order. The last test is a table whose cases each
 * turn their outcome into one string.
 */
#include <gtest/gtest.h>

#include "online/hub/room_hub_client.h"
#include "protocol/reproduction_action.h"
#include "tests/support/fixtures.h"

using namespace ServiceDefinition;

TEST(CommandText, SurvivesTheRoundTrip) {
    // Even type 77 reads without error and is written back as it came. The action is made anew for
    // each text, so nothing that one parse sets can help the next.
    for (const char* text : {"0,0,33430#1#1#0", "1,0,00551#22#14#1", "1,1,", "0,1,1", "1,2,1", "0,2,0",
                             "0,3,-2", "1,4,3#0#5", "0,5,", "0,77,"}) {
        ReproductionAction action;
        EXPECT_EQ(action.SetStringFormat(text), 0) << text;
        EXPECT_EQ(action.GetStringFormat(), text);
    }
    ReproductionAction push;
    push.SetStringFormat("0,0,33430#1#1#0");
    EXPECT_EQ(push.te.PrintData(), "7776FU");
}

// Only the hub's time-out carries a payload on a resignation; any other reads as a plain one.
TEST(CommandText, TellsTheHubsTimeOutFromAResignation) {
    for (const auto& [text, timeOut] : {std::pair{"1,1,1", true},
                                        {"1,1,", false},
                                        {"1,1", false},
                                        {"1,1,0", false},
                                        {"1,1,2", false},
                                        {"1,1,x", false}}) {
        ReproductionAction action;
        // A payload that does not read, such as x, is no error here: the code is still 0 and the
        // command stays a resignation with the flag unset.
        EXPECT_EQ(action.SetStringFormat(text), 0) << text;
        EXPECT_EQ(action.commandType, CommandType::Resign) << text;
        EXPECT_EQ(action.isTimeOut, timeOut) << text;
    }
}

TEST(CommandText, SaysWhatIsWrongWithIt) {
    // The code tells which step refused the text: 3 and 4 are the first and second number, 7, 8
    // and 9 the payloads of types 2, 3 and 4, and 99 a move that does not read. The two rows of
    // commas differ by one comma, which is the limit on fields: the longer gives 2, the shorter
    // reads. Blanks and a plus sign around a number are accepted, and so is a lone first field.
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
    // The client is made only once the channel stands, which is why it is an optional: a call made
    // in a test body then has a connection to go out on.
    void SetUp() override {
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return channel->HasConnected(); }));
        client.emplace(*channel, *this);
    }
    // Keeps the server's end of the connection, through which the tests write their raw frames. No
    // frame can be recorded before this has run, so a test that has waited for frames may use
    // peer.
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

    // The order of these members matters. The channel's initialiser asks the listener for its
    // port, so the listener comes first; port 0 lets the system pick a free one. Destruction runs
    // backwards, so the client goes before the channel it was built on, and the two lists outlive
    // the objects whose callbacks append to them.
    QStringList frames, heard;
    HubListener listener{"127.0.0.1", 0, std::bind_front(&HubClient::Accept, this)};
    std::shared_ptr<HubStream> peer;
    std::shared_ptr<HubChannel> channel = HubChannel::Connect("127.0.0.1", listener.Port());
    std::optional<RoomHubClient> client;
};

TEST_F(HubClient, PairsRepliesByIdAndOutlivesGarbage) {
    const auto failed = [this](const QString&) { heard << "failed"; };
    // The four calls get the ids 1 to 4 in the order they are made. Ready is the one whose answer
    // may be nil, so its callback tells nil from a set-up.
    client->Call(IRoomHub::Ready{"r", "u", 0, true},
                 [this](const auto& init) { heard << (init ? "init" : "nil"); });
    client->Call(IRoomHub::CheckAlive{"u", 0}, {}, failed);
    client->Call(IRoomHub::Comeback{"u", 0, "1"}, {}, failed);
    client->Call(IRoomHub::Act{"r", "u", 0, ""}, {}, failed);
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return frames.size() == 4; }));
    // In MessagePack, 93 opens an array of three: 01 is the call's id, ce leads the method's
    // number, and 94 holds the arguments "r", "u", 0 and true. The second frame has d2 in place of
    // ce because that method's number is negative and goes out as a signed one.
    EXPECT_EQ(frames[0], "9301ce0bca329494a172a17500c3");
    EXPECT_EQ(frames[1], "9302d2ce66249892a17500");

    for (const char* frame :
         {"940209a0a0",                                               // an error reply to the second call
          "c1", "90", "92a0c0",                                       // no frames at all
          "9207c0",                                                   // an unknown broadcast
          "92ce342160dc9291c0c0",                                     // a member that is nil
          "92ce56bf1d49c0", "9301ce0bca3294c0", "9303d29e2db90ec0"})  // nil for a value record
        peer->Write(QByteArray::fromHex(frame));
    // Four words are due: the error reply fails call 2, the broadcast 56bf1d49 gives alive, nil
    // answers call 1, and nil fails call 3. The garbage and the nil member add none. Waiting here
    // lets the replies be read before the connection is dropped.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return heard.size() == 4; }));
    // Call 4 has had no answer. Dropping the server's end must fail it, and that failure has to
    // come before OnDisconnect, hence "failed end" at the tail of the expected words.
    peer.reset();
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return heard.contains("end"); }));
    EXPECT_EQ(heard.join(' '), "failed alive nil failed failed end");
}

// A comeback's answer of no game forgets the saved room, so only the hub's own empty room id says it: an
// answer cut before the member, or before its room id, or holding nil there, fails the call.
TEST_F(HubClient, AComebackThatLacksTheRoomFailsTheCall) {
    // Builds a reply in the shape the client awaits: id, method number, result. The result is a
    // template so that tuples shorter than the real record can be packed in its place.
    const auto reply = [](int id, const auto& result) {
        return Wire::Pack(std::tuple(id, IRoomHub::Comeback::kId, result));
    };
    // The ids match the order of the calls in the loop below. An empty tuple packs as an empty
    // array, and a null QString as nil, unlike the empty room id of the default ComebackResult.
    const QByteArray replies[] = {reply(1, ComebackResult()), reply(2, std::tuple<>()),
                                  reply(3, std::tuple(std::tuple<>())),
                                  reply(4, std::tuple(std::tuple(QString())))};
    for (std::size_t call = 0; call < std::size(replies); ++call) {
        client->Call(
            IRoomHub::Comeback{"u", 0, "1"},
            [this](const ComebackResult& result) {
                heard << (result.RoomMember.RoomId.isEmpty() ? "none" : "room");
            },
            [this](const QString&) { heard << "failed"; });
    }
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return frames.size() == 4; }));
    for (const QByteArray& frame : replies) peer->Write(frame);
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return heard.size() == 4; }));
    EXPECT_EQ(heard.join(' '), "none failed failed failed");
}

// The rules that the game and the hub share, as their cases are written down for both.
TEST(HubMessages, KeepTheSharedRules) {
    // Packs one type and unpacks another, so a tuple can play a sender whose record has fewer or
    // more elements than T.
    const auto read = []<typename T>(std::type_identity<T>, const auto& value) {
        return Wire::Unpack<T>(Wire::Pack(value));
    };
    // Only Wire::Error is turned into text; any other exception leaves the lambda and fails the
    // test.
    const auto failure = [](const std::function<void()>& decode) {
        try {
            decode();
            return QString("decoded");
        } catch (const Wire::Error& error) {
            return QString(error.what());
        }
    };
    RoomMember held = RoomMember::Create("room");
    held.GenerateId = "abc";
    held.Ver = "5.2.0";
    held.UserId = held.EventId = 7;
    // Stops the clock at 12:05:07, which the log case further down relies on for its 5:7.
    Clock::SetNow({2026, 4, 15, 12, 5, 7});

    struct Case {
        const char* what;
        // A function rather than a value, so a case runs in the loop at the end. The captures by
        // reference stay valid because that loop is in the same scope.
        std::function<QString()> got;
        QString expected;
    };
    const Case cases[]{
        {"a member read from the wire knows nobody",
         [&] {
             const RoomMember member = read(std::type_identity<RoomMember>(), held);
             return QString("%1|%2|%3|%4|%5")
                 .arg(member.GenerateId, member.Ver)
                 .arg(member.UserId)
                 .arg(member.EventId)
                 .arg(member.RoomId);
         },
         "||-1|-1|room"},
        {"a made member has a name, a read one keeps its own",
         [&] {
             RoomMember nameless = RoomMember::Create();
             nameless.Name = "";
             return RoomMember::Create().Name + "|" + read(std::type_identity<RoomMember>(), nameless).Name +
                    "|" + RoomMember::Create(nameless, 2).Name;
         },
         "名無し||名無し"},
        {"a blank member has no seat and nobody in it",
         [] {
             // Seats are numbered from 1 and indexes from 0: seat 2 gives index 1, and a member
             // without a seat gives -1.
             const RoomMember blank = RoomMember::Create("room");
             return QString("%1 %2 %3 %4")
                 .arg(blank.GetPlayerIndex())
                 .arg(blank.IsDefault())
                 .arg(RoomMember::Create(blank, 2).GetPlayerIndex())
                 .arg(blank.RoomId);
         },
         "-1 1 1 room"},
        {"a member's id is the user's and the platform's",
         [] { return RoomMember::ConvertMemberId("abc", 0); }, "abc_0"},
        {"five elements of a game's set-up",
         [&] {
             // Elements fill the members in order, so 12.5, the fifth, lands in
             // OnePlayUseHaveTime. What the sender left out stays nil or null.
             const auto init =
                 read(std::type_identity<KyokuInit>(), std::tuple(QString("7776FU"), 1, 30.0f, 0.0f, 12.5f));
             return QString("%1 %2 %3 %4")
                 .arg(init.Members.IsNil())
                 .arg(init.Friend.isNull())
                 .arg(init.OnePlayUseHaveTime)
                 .arg(init.ReproductionKyokuData);
         },
         "1 1 12.5 7776FU"},
        {"nine elements of a game's set-up",
         [&] {
             // The two elements after Friend, "more" and 9, do not disturb the read.
             const auto init = read(std::type_identity<KyokuInit>(),
                                    std::tuple(QString(), 1, 30.0f, 0.0f, 12.5f, MemberList{held},
                                               QString("k"), QString("more"), 9));
             return QString("%1 %2").arg(init.Members.size()).arg(init.Friend);
         },
         "1 k"},
        {"nil for a member in a list",
         [&] { return failure([] { Wire::Unpack<MemberList>(QByteArray::fromHex("91c0")); }); },
         "typecode is null, struct not supported"},
        {"nil for the list",
         [] { return QString::number(Wire::Unpack<MemberList>(QByteArray::fromHex("c0")).IsNil()); }, "1"},
        {"nil for a command, and for a game's result",
         [&] {
             // A plain record refuses nil, while an optional one takes it as no value.
             return failure([] { Wire::Unpack<CommandList>(QByteArray::fromHex("c0")); }) + "|" +
                    QString::number(
                        Wire::Unpack<std::optional<KyokuResult>>(QByteArray::fromHex("c0")).has_value());
         },
         "typecode is null, struct not supported|0"},
        {"a command and a game's result on the wire",
         [] {
             // 91 and 92 open arrays of one and two elements; a4 and a3 lead strings of four and
             // three bytes, here "1,1," and "won".
             return QString(Wire::Pack(CommandList{.Command = "1,1,"}).toHex()) + " " +
                    Wire::Pack(KyokuResult{"won", 5}).toHex() + " [" + CommandList().ToString() + "]";
         },
         "91a4312c312c 92a3776f6e05 []"},
        {"a change between Connect and Ready is not noted; one to NoResponse is",
         [] {
             // Entries are joined by ~ and start with the number of the new type: 4 for
             // NoResponse, then 3 for Comeback. GetLog hands the text over and empties it, so the
             // last call returns nothing.
             GameStatus status;
             status.SetConnectType(ConnectType::Ready);
             const QString before = status.GetLog();
             status.SetPaifuIndex(12);
             status.SetConnectType(ConnectType::NoResponse);
             status.SetConnectType(ConnectType::Comeback);
             const QString noted = status.GetLog();
             return "[" + before + "] " + noted + " [" + status.GetLog() + "]";
         },
         "[] 4|12|5:7~3|12|5:7 []"},
        {"a seat's clock: a quick move adds to the reserve, up to 13 s",
         [] {
             // The first quick move lifts the reserve from 12 to 13; the second finds it at the
             // cap and leaves it there.
             GameStatus status;
             status.InitLifeTime();
             status.reserveLifeTime = 12;
             status.SetTurn(true);
             status.SetTurn(false);
             const float once = status.reserveLifeTime;
             status.SetTurn(true);
             status.SetTurn(false);
             return QString("%1 %2 %3 %4")
                 .arg(once)
                 .arg(status.reserveLifeTime)
                 .arg(status.onePlayLifeTime)
                 .arg(status.paifuIndex);
         },
         "13 13 3 -1"},
        {"six unanswered checks make a connected seat NoResponse",
         [] {
             GameStatus status;
             // Stops one check short of the limit, where the seat still counts as connected. The
             // next check crosses it, and the one after that no longer raises the value, which
             // stays at 6.
             for (int check = 1; check < GameStatus::NoResponseMax; ++check) status.AddNoResponseValue(1);
             const bool before = status.IsDisConnect();
             status.AddNoResponseValue(1);
             status.AddNoResponseValue(1);
             return QString("%1 %2 %3 %4")
                 .arg(before)
                 .arg(status.IsDisConnect())
                 .arg(status.noResponseValue)
                 .arg(status.disconnectWaitTime);
         },
         "0 1 6 4"},
        {"away for a third of the game",
         [] {
             // A seat that has not played passes. After 30 units of play, 9 away is 0.3 and
             // passes, while 10 is exactly a third and does not.
             GameStatus status;
             const bool unplayed = status.IsDisconnectRateClear();
             status.controlTime = 30;
             status.disconnectTime = 9;
             const bool short_ = status.IsDisconnectRateClear();
             status.disconnectTime = 10;
             return QString("%1 %2 %3").arg(unplayed).arg(short_).arg(status.IsDisconnectRateClear());
         },
         "1 1 0"},
    };
    for (const Case& example : cases) EXPECT_EQ(example.got(), example.expected) << example.what;
}
