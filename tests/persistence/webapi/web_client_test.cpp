/*
 * Runs the game's web calls against a test server and checks how each one ends: with a value, with
 * a single failure, or with something in the log. A test usually sets the answer of one action
 * through `AnswerWith`, starts the call through `Await` or with callbacks of its own, and moves
 * `TestClock` forward so that the reply can come in. Damaged, oversized, late and refused replies
 * all have to end as failures that change nothing. The last test leaves the fixture aside and
 * reads the addresses before and after settings are written.
 */
#include <msgpack.hpp>

#include "persistence/webapi/commerce_api.h"
#include "persistence/webapi/content_api.h"
#include "persistence/webapi/online_api.h"
#include "persistence/webapi/online_record_api.h"
#include "persistence/webapi/online_tag_api.h"
#include "persistence/webapi/server_url.h"
#include "persistence/webapi/user_api.h"
#include "persistence/webapi/web_request_extensions.h"
#include "tests/support/backups.h"
#include "tests/support/test_server.h"

namespace {

class WebClient : public testing::Test {
protected:
    // The reachability set by a test is static and outlives the fixture. Clearing it here, and not
    // at the end of a test, also covers a test that stops early at a failed ASSERT.
    ~WebClient() override { Http::SetReachable(std::nullopt); }

    TestServer server;
    TestProfile profile;
    LogRecorder log;
};

TEST_F(WebClient, WithoutANetworkACallFailsOnceAfterElevenChecks) {
    Http::SetReachable(false);
    int failures = 0;
    BM::Tips::GetTips({}, [&] { ++failures; });
    TestClock::RunFrames(10);
    EXPECT_EQ(failures, 0);
    // The network is back after ten frames, yet the call still fails in the next one: the decision
    // has fallen by then. The test below brings it back after nine frames, which is still in time.
    Http::SetReachable(true);
    TestClock::RunFrames();
    EXPECT_EQ(failures, 1);
    TestClock::RunFrames(20);
    EXPECT_EQ(failures, 1);
    // The call that failed is not sent later on either, although the network has been back for
    // twenty-one frames.
    EXPECT_TRUE(server.Forms("Tips/GetTips").isEmpty());
    EXPECT_TRUE(log.Holds("ResponseCode:\n") && log.Holds("Error:インターネットに接続していません"));
}

TEST_F(WebClient, ANetworkThatReturnsInTimeIsUsed) {
    Http::SetReachable(false);
    bool answered = false;
    BM::Tips::GetTips([&](const auto&) { answered = true; });
    TestClock::RunFrames(9);
    Http::SetReachable(true);
    EXPECT_TRUE(TestClock::RunUntil([&] { return answered; }, 1));
}

TEST_F(WebClient, EveryBadAnswerFailsTheCallOnce) {
    const QByteArray sound = Wire::Pack(BM::TipsJson{.TipsList = {{.title = "tip"}}});
    // The first body is sound, so only its status of 500 can fail it. "\xC0" is a lone nil, and
    // "<html>" begins with 0x3C, which MessagePack reads as the number 60 and not as an array.
    const std::pair<QByteArray, int> answers[] = {
        {sound, 500},  {"", 200},       {sound.chopped(3), 200},
        {"\xC0", 200}, {"<html>", 200}, {Wire::Pack(WebReply{"no"}), 200}};
    for (const auto& [body, status] : answers) {
        server.AnswerWith("Tips/GetTips", body, status);
        EXPECT_FALSE(Await<BM::TipsJson>(BM::Tips::GetTips)) << body.toHex().toStdString();
    }
    // Six answers and six requests: a failed call is not repeated behind the caller's back.
    EXPECT_EQ(server.Forms("Tips/GetTips").size(), std::ssize(answers));
    // The same bytes that failed with status 500 now succeed, so no earlier failure lingers in the
    // client.
    server.AnswerWith("Tips/GetTips", sound);
    EXPECT_TRUE(Await<BM::TipsJson>(BM::Tips::GetTips));
    server.Stop();
    EXPECT_FALSE(Await<BM::TipsJson>(BM::Tips::GetTips));
}

// The bytes of `reply` with its array cut before `key`, or with nil at `key`.
QByteArray Reshaped(const QByteArray& reply, std::size_t key, bool cut) {
    // `whole` owns the memory that the copied elements still point into, since copying a
    // msgpack::object is shallow. It has to live until the packing is done.
    const msgpack::object_handle whole = msgpack::unpack(reply.constData(), std::size_t(reply.size()));
    msgpack::object array = whole.get();
    std::vector<msgpack::object> elements(array.via.array.ptr, array.via.array.ptr + array.via.array.size);
    // `key` counts from 0 and is the first element lost. With key 1, a reply [nil, [row]] becomes
    // 91 C0 when cut and 92 C0 C0 when blanked, as a default object is nil. The key must lie
    // within the array: beyond it, `at` throws, while `resize` would add nils.
    if (cut)
        elements.resize(key);
    else
        elements.at(key) = msgpack::object();
    array.via.array.ptr = elements.data();
    array.via.array.size = std::uint32_t(elements.size());
    msgpack::sbuffer bytes;
    msgpack::pack(bytes, array);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Every call that books, resets, forgets, credits or removes by a field of its reply fails, and so changes
// nothing, when the reply lacks that field: a short answer is never the server's "none".
TEST_F(WebClient, AReplyThatLacksWhatItsCallActsOnFailsTheCall) {
    using namespace BM4::Purchase;
    const OnlineRecordDto game{.play_id = "room", .name = "a", .result = 0};
    // `action` must name the address that `call` posts to, because the server's answer is set by
    // that name. A mismatch shows up when the sound reply is tried.
    struct Case {
        const char* action;
        QByteArray sound;
        std::size_t key;             // of the field that the call acts on
        std::function<bool()> call;  // whether it succeeded
    };
    const Case cases[] = {
        {"OnlineRecord/GetOnlineRecordPlayIDOnlyList",
         Wire::Pack(OnlineRecordJson{.onlineRecordList = {game}}), 1,
         [] {
             return Await<OnlineRecordJson>(OnlineRecord::GetOnlineRecordPlayIDOnlyList, QString("room"), 0,
                                            0)
                 .has_value();
         }},
        {"Takeover/LoadFromUid", Wire::Pack(BM::TakeoverCustomJson{.isUid = true}), 3,
         [] {
             return PostBackupAction("LoadFromUid", {{"uid", "u"}}).has_value();
         }},
        {"Present/LoadPresentList", Wire::Pack(BM::PresentJson{.presentList = {{.id = 4, .itemId = 1}}}), 1,
         [] { return Await<BM::PresentJson>(BM::Present::LoadPresentList, QString("ann")).has_value(); }},
        {"OnlineTag/GetOnlineTagOwnerLikeList",
         Wire::Pack(OnlineTagLikeJson{.onlineTagList = {{.like_count = 3}}}), 1,
         [] {
             return Await<OnlineTagLikeJson>(OnlineTag::GetOnlineTagOwnerLikeList, QString("ann"))
                 .has_value();
         }},
        {"User/Register", Wire::Pack(BM::UserJson{.user = BM::UserDto{.generateId = "ann"}}), 1,
         [] { return Await<BM::UserJson>(BM::User::Register).has_value(); }},
    };
    const Json::ApplyPurchaseProductStatusJson bought{.volume = 300, .IsProcessPurchaseResult = true};
    const auto buy = [] {
        return Await<Json::ApplyPurchaseProductStatusJson>(PurchaseController::ApplyPurchaseProduct,
                                                           PurchaseController::Order{.product_id = "gem"})
            .has_value();
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // One reply is damaged at two keys in turn, which shows that each of the two fields is
    // required by itself and not just both together.
    for (const std::size_t key : {4u, 10u})
        all.push_back({"PurchaseBM4/ApplyPurchaseProduct", Wire::Pack(bought), key, buy});
    const Shogi::OnlineInfoJson info{
        .onlineInfoList = {{.online_ver = 1}}, .server_no = 1, .mst_server_no = 1};
    for (const std::size_t key : {2u, 3u}) {
        all.push_back({"Online/GetOnlineInfoList", Wire::Pack(info), key, [] {
                           return Await<Shogi::OnlineInfoJson>(Online::CheckServerInformation).has_value();
                       }});
    }

    for (const Case& c : all) {
        SCOPED_TRACE(std::string(c.action) + " key " + std::to_string(c.key));
        server.AnswerWith(c.action, c.sound);
        // This comes first so that the failures below can be put down to the damage and not to a
        // call that never works.
        EXPECT_TRUE(c.call()) << "the sound reply succeeds";
        // An empty array, an empty map, the array ending before the key, nil at the key, and the
        // whole sound reply with one byte too many. The last one lacks nothing, but bytes left
        // over after the record are refused as well.
        const QByteArray shortReplies[] = {"\x90", "\x80", Reshaped(c.sound, c.key, true),
                                           Reshaped(c.sound, c.key, false), c.sound + "\xC0"};
        for (const QByteArray& body : shortReplies) {
            server.AnswerWith(c.action, body);
            EXPECT_FALSE(c.call()) << body.toHex().toStdString();
        }
    }
}

TEST_F(WebClient, ACallWaitsForAHangingServerAMinuteAtTheMostAndThenFails) {
    server.Hang();
    int outcomes = 0;
    // Success adds 1 and failure adds 10, so the sum tells which callbacks ran and how often. One
    // success and then one failure give 11; a late success on top would give 12, a second failure
    // 21.
    BM::Tips::GetTips([&](const auto&) { outcomes += 1; }, [&] { outcomes += 10; });
    // The request travels in real time while the seconds below pass on the test's clock. Without
    // this wait they could run out before the server holds anything.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() == 1; }));
    // Longer than the longest wait that the server makes on purpose.
    TestClock::RunSeconds(45);
    server.Release();
    TestClock::RunFrames(2);
    EXPECT_EQ(outcomes, 1);

    server.Hang();
    BM::Tips::GetTips([&](const auto&) { outcomes += 1; }, [&] { outcomes += 10; });
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() == 1; }));
    TestClock::RunSeconds(61);
    // Each look also runs a frame, so the failure gets through whether it still needs real time or
    // a frame.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] {
        TestClock::RunFrames();
        return outcomes == 11;
    }));
    EXPECT_TRUE(log.Holds("Error:no answer within 60 s"));
    // The answer now comes after the call has given up and must not reach either callback.
    server.Release();
    TestClock::RunFrames(2);
    EXPECT_EQ(outcomes, 11);
}

TEST_F(WebClient, AReplyFarLargerThanAnyRealOneFailsTheCall) {
    // Each 'a' is one byte in UTF-8, so `bytes` is nearly the size of the body. 1 << 20 is 1048576
    // and passes; 9 << 20 is 9437184 and exceeds the limit of 8388608.
    const auto tips = [](qsizetype bytes) {
        return Wire::Pack(BM::TipsJson{.TipsList = {{.title = QString(bytes, 'a')}}});
    };
    server.AnswerWith("Tips/GetTips", tips(1 << 20));
    EXPECT_TRUE(Await<BM::TipsJson>(BM::Tips::GetTips));
    server.AnswerWith("Tips/GetTips", tips(9 << 20));
    EXPECT_FALSE(Await<BM::TipsJson>(BM::Tips::GetTips));
    EXPECT_TRUE(log.Holds("Error:the reply is larger than 8388608 bytes"));
}

TEST_F(WebClient, WhatACallbackThrowsIsLoggedAndEndsThere) {
    bool failed = false;
    // A throw in the success callback must not be taken for a failed call, which would run the
    // second callback after the first.
    BM::Tips::GetTips([](const auto&) { throw std::runtime_error("first"); }, [&] { failed = true; });
    BM::User::Login({}, [] { throw std::runtime_error("second"); });
    TestClock::RunFrames(2);
    EXPECT_TRUE(log.Holds("first") && log.Holds("second"));
    EXPECT_FALSE(failed);
}

TEST_F(WebClient, NoLogHoldsAFormFieldOrABackupsUid) {
    // The space, '+', '&' and '=' have to be escaped in a form. That the server reads the password
    // back unchanged shows that it was really sent, so its absence from the log means something.
    const WebForm form{{"password", "hunter 2+&="}};
    // Both the successful and the failing path write to the log, and both have to mask.
    for (const int status : {200, 500}) {
        server.AnswerWith(
            "Takeover/CheckPassword",
            Wire::Pack(BM::TakeoverCustomJson{.takeover = {{"s3cret", "ann", R"({"GenerateId":"gid1"})"}}}),
            status);
        SendWebRequest<BM::TakeoverCustomJson>(BM::Url::Takeover("CheckPassword"), form, {}, {});
        SendWebRequest<WebReply>(BM::Url::User("Login"), form, {}, {});
        TestClock::RunFrames(2);
    }
    EXPECT_EQ(server.LastField("Takeover/CheckPassword", "password"), "hunter 2+&=");
    // The row was logged with its middle column readable. The third column is a text that itself
    // holds JSON, and it is hidden whole, with the id inside it.
    EXPECT_TRUE(log.Holds(R"(["***","ann","***"])"));
    EXPECT_FALSE(log.Holds("s3cret") || log.Holds("hunter") || log.Holds("gid1"));

    ASSERT_TRUE(Await<BM::UserJson>(BM::User::Register));
    EXPECT_TRUE(log.Holds(R"(Json:[null,["***",0]])"));
    EXPECT_FALSE(log.Holds(BM::User::GenerateId.Get()));
}

TEST_F(WebClient, AFailedRegistrationStoresNothing) {
    server.AnswerWith("User/Register", Wire::Pack(BM::UserJson()));
    EXPECT_FALSE(Await<BM::UserJson>(BM::User::Register));
    // This reply does carry a user, in the same shape as a good one; the text in its base part
    // alone makes it a refusal.
    server.AnswerWith("User/Register", Wire::Pack(BM::UserJson{{"full"}, {{"id", 0}}}));
    EXPECT_FALSE(Await<BM::UserJson>(BM::User::Register));
    EXPECT_TRUE(BM::User::GenerateId.Get().isNull());
}

TEST(ServerUrl, FollowsTheSettingsAndDefaultsToThisMachine) {
    EXPECT_EQ(BM::Url::Social("UpdateRate"), "http://127.0.0.1:8750/Shogi/Social2/UpdateRate");
    EXPECT_EQ(BM::Url::RealtimeHub(3), "127.0.0.1");

    // The expectations above need the defaults, so the profile is made only now.
    const TestProfile profile;
    // With `_testMode` on, the `_test` address is used as it stands. With it off, the hub's number
    // goes before the domain: 12 gives "hub12.example", whereas the default address ignores the
    // number.
    TestProfile::WriteSettings("Url",
                               {{"_mvc", QJsonObject{{"_testMode", true}, {"_test", "https://test.example"}}},
                                {"_realtimeHub", QJsonObject{{"_testMode", false}, {"_domain", "example"}}}});
    EXPECT_EQ(BM::Url::DatabaseTime("Get"), "https://test.example/Shogi/Time/Get");
    EXPECT_EQ(BM::Url::RealtimeHub(12), "hub12.example");
}

}  // namespace
