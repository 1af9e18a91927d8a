#include "services/device/social_manager.h"

#include "app/shell/error_code_manager.h"
#include "app/shell/kept.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/social_api.h"
#include "platform/assets.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/sdk/sign_in_sdks.h"
#include "platform/social_task.h"

namespace {

// These keys never change: they hold the only tie to the player's account.
const Preference<QString> GoogleSignInId{"q7Hn2KxWd9RfB4mZt6VcL1yPj8GsE3uA"};
const Preference<QString> EditorUserId{"N5bTz0XwJ3kCe8YrM6hDv2QgU9fLp4Sa"};

bool accountIdNotStored = false;

// Starts an operation of an SDK with `start` and waits until it has put its outcome into `result`.
template <typename Result>
Routine Await(Result* result, std::function<void(typename Result::Callback)> start) {
    const auto outcome = std::make_shared<std::optional<Result>>();
    start([outcome](const Result& answer) { *outcome = answer; });
    while (!*outcome) co_await NextFrame();
    *result = **outcome;
}

// One sign-in, which notes how far it came for the report of a failure.
class SignInAttempt {
public:
    // Throws std::runtime_error when it fails.
    Routine Run() {
        Log::Info(logText);
        spot = 0.1f;
        StartStep();
        spot = 0;
        co_await SignInToAccount();
        spot = 23;
        co_await ExchangeToken();
        spot = 24;
        spot = 24.4f;
        StoreStep();
        spot = 24.5f;
    }

    void ReportFailure(const QString& error) {
        logText += QString(", spot:%1, error:%2").arg(QString::number(spot), error);
        SocialTask::LogError(logText);
        // The player reads why, where it is the device that failed.
        const QString message =
            SocialManager::SignInNotStored() ? Kept::NotStoredText("kept.signIn") : QString();
        SocialTask::Run([text = logText, message] {
            ErrorCodeManager::OpenDialog(ErrorCode::E15, SaveData::GenerateId.Get(), 0, text, message);
        });
        AuthService::Instance().SignOut();
    }

private:
    void StartStep() {
        spot = 0.2f;
        spot = 0.3f;
        accountIdNotStored = false;
        EditorUserId.Set(SaveData::GenerateId.Get());
        (void)Preferences::Flush();  // nothing reads it: a copy that waits for room costs nothing
        spot = 0.4f;
        spot = 0.5f;
        spot = 0.6f;
    }

    Routine SignInToAccount() {
        spot = 2;
        AuthService::Instance();
        spot = 2.1f;
        spot = 3;
        AccountSignInSdk& sdk = AccountSignInSdk::Instance();
        if (!sdk.configuration) {
            spot = 4;
            sdk.configuration = {Assets::Settings("SignIn")["webClientId"].toString(), true};
            spot = 5;
        }
        spot = 16;
        co_await Await(&account, std::bind_front(&AccountSignInSdk::SignInSilently, &sdk));
        spot = 17;
        if (!account.value) {
            spot = 19;
            spot = 20;
            AccountSignInSdk::Result interactive;
            const auto start = [&sdk, this](AccountSignInSdk::Result::Callback done) {
                sdk.SignIn(std::move(done));
                spot = 21;
            };
            co_await Await(&interactive, start);
            account = interactive;
            if (account.value) spot = 22;
        }
        Require(account, "the account's user is missing");
        Log::Info("IdToken: received");
    }

    Routine ExchangeToken() {
        spot = 7;
        spot = 8;
        spot = 9;
        spot = 10;
        const auto exchange = [this](AuthService::Result::Callback done) {
            AuthService::Instance().SignInWithCredential(account.value->idToken, std::move(done));
            spot = 11;
        };
        co_await Await(&user, exchange);
        Require(user, "the token exchange failed");
        spot = 12;
        // The account's id opens the player's binding on the server, as the user id does: it is a secret.
        logText += ", Success, UserId:" + Log::Masked(user.value->userId) +
                   ", DisplayName:" + user.value->displayName;
        spot = 13;
        Log::Info(logText);
        spot = 14;
        spot = 15;
    }

    void StoreStep() {
        spot = 24.1f;
        if (!Preferences::Commit([this] { GoogleSignInId.Set(user.value->userId); })) {
            accountIdNotStored = true;
            throw std::runtime_error("the account id could not be stored");
        }
        spot = 24.2f;
        spot = 24.3f;
    }

    template <typename Value>
    void Require(const SdkResult<Value>& result, const char* failure) {
        if (result.value) return;
        logText +=
            ", " + result.error + (result.cancelled ? ", the task was cancelled" : ", the task faulted");
        throw std::runtime_error(failure);
    }

    QString logText = "SignInAsync : GoogleSignIn";
    // The stage in progress; the server's error reports know the stages by these numbers. Each stage sets its
    // number before it acts, so stages that have no work of their own here follow one another at once.
    float spot = 0;
    AccountSignInSdk::Result account;
    AuthService::Result user;
};

Routine SignInAsync(std::function<void()> success, std::function<void()> failure) {
    SignInAttempt attempt;
    bool endedNormally = true;
    try {
        co_await attempt.Run();
    } catch (const std::exception& error) {
        endedNormally = Log::Guarded("the sign-in", [&] { attempt.ReportFailure(error.what()); });
    }
    SocialTask::Run(endedNormally ? success : failure);
}

}  // namespace

bool SocialManager::IsActive() { return ServerSave::SocialManagerActive.Get() == 1; }

QString SocialManager::UserId() { return GoogleSignInId.Get(); }

void SocialManager::ReportRate(int rate) {
    if (!IsSignIn()) return;
    // The report waits for the write that keeps the rating: this flush, or that of the commit that holds it.
    // A rating taken back, or overtaken by another, is never sent.
    static std::shared_ptr<void> waiting;
    waiting = Preferences::ListenToWrites([rate] {
        waiting.reset();
        if (IsSignIn() && SaveData::OnlineRate.Get() == rate) SocialApi::UpdateRate(UserId(), rate);
    });
    (void)Preferences::Flush();  // a failure leaves the report waiting for a later write
}

bool SocialManager::SignInNotStored() {
    const std::optional<WholeFile::Fault> fault = Preferences::WriteFault();
    return accountIdNotStored || (fault && fault->IsFull());
}

void SocialManager::SignIn(std::function<void()> success, std::function<void()> failure) {
    FrameLoop::Instance().Runner().Run(SignInAsync(std::move(success), std::move(failure)));
}
