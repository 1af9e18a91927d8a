#include "persistence/webapi/content_api.h"
#include "persistence/webapi/server_url.h"
#include "persistence/webapi/user_api.h"
#include "persistence/webapi/web_request_extensions.h"
#include "tests/support/test_server.h"

namespace {

class WebClient : public testing::Test {
protected:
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
    Http::SetReachable(true);
    TestClock::RunFrames();
    EXPECT_EQ(failures, 1);
    TestClock::RunFrames(20);
    EXPECT_EQ(failures, 1);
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
    const std::pair<QByteArray, int> answers[] = {
        {sound, 500},  {"", 200},       {sound.chopped(3), 200},
        {"\xC0", 200}, {"<html>", 200}, {Wire::Pack(WebReply{"no"}), 200}};
    for (const auto& [body, status] : answers) {
        server.AnswerWith("Tips/GetTips", body, status);
        EXPECT_FALSE(Await<BM::TipsJson>(BM::Tips::GetTips)) << body.toHex().toStdString();
    }
    EXPECT_EQ(server.Forms("Tips/GetTips").size(), std::ssize(answers));
    server.AnswerWith("Tips/GetTips", sound);
    EXPECT_TRUE(Await<BM::TipsJson>(BM::Tips::GetTips));
    server.Stop();
    EXPECT_FALSE(Await<BM::TipsJson>(BM::Tips::GetTips));
}

TEST_F(WebClient, ACallWaitsForAHangingServerAMinuteAtTheMostAndThenFails) {
    server.Hang();
    int outcomes = 0;
    BM::Tips::GetTips([&](const auto&) { outcomes += 1; }, [&] { outcomes += 10; });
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
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] {
        TestClock::RunFrames();
        return outcomes == 11;
    }));
    EXPECT_TRUE(log.Holds("Error:no answer within 60 s"));
    server.Release();
    TestClock::RunFrames(2);
    EXPECT_EQ(outcomes, 11);
}

TEST_F(WebClient, AReplyFarLargerThanAnyRealOneFailsTheCall) {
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
    BM::Tips::GetTips([](const auto&) { throw std::runtime_error("first"); }, [&] { failed = true; });
    BM::User::Login({}, [] { throw std::runtime_error("second"); });
    TestClock::RunFrames(2);
    EXPECT_TRUE(log.Holds("first") && log.Holds("second"));
    EXPECT_FALSE(failed);
}

TEST_F(WebClient, NoLogHoldsAFormFieldOrABackupsUid) {
    const WebForm form{{"password", "hunter 2+&="}};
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
    EXPECT_TRUE(log.Holds(R"(["***","ann","***"])"));
    EXPECT_FALSE(log.Holds("s3cret") || log.Holds("hunter") || log.Holds("gid1"));

    ASSERT_TRUE(Await<BM::UserJson>(BM::User::Register));
    EXPECT_TRUE(log.Holds(R"(Json:[null,["***",0]])"));
    EXPECT_FALSE(log.Holds(BM::User::GenerateId.Get()));
}

TEST_F(WebClient, AFailedRegistrationStoresNothing) {
    server.AnswerWith("User/Register", Wire::Pack(BM::UserJson()));
    EXPECT_FALSE(Await<BM::UserJson>(BM::User::Register));
    server.AnswerWith("User/Register", Wire::Pack(BM::UserJson{{"full"}, {{"id", 0}}}));
    EXPECT_FALSE(Await<BM::UserJson>(BM::User::Register));
    EXPECT_TRUE(BM::User::GenerateId.Get().isNull());
}

TEST(ServerUrl, FollowsTheSettingsAndDefaultsToThisMachine) {
    EXPECT_EQ(BM::Url::Social("UpdateRate"), "http://127.0.0.1:8750/Shogi/Social2/UpdateRate");
    EXPECT_EQ(BM::Url::RealtimeHub(3), "127.0.0.1");

    const TestProfile profile;
    TestProfile::WriteSettings("Url",
                               {{"_mvc", QJsonObject{{"_testMode", true}, {"_test", "https://test.example"}}},
                                {"_realtimeHub", QJsonObject{{"_testMode", false}, {"_domain", "example"}}}});
    EXPECT_EQ(BM::Url::DatabaseTime("Get"), "https://test.example/Shogi/Time/Get");
    EXPECT_EQ(BM::Url::RealtimeHub(12), "hub12.example");
}

}  // namespace
