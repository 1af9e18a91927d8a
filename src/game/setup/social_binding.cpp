/*
 * Signs in, looks up the server's record of the platform account and takes one of three ways:
 * without a record it creates one, a record with this installation's id is adopted, and one with
 * another id is moved here. Each way ends in Succeed or Fail, which report to the caller and take
 * down the loading overlay raised at the start.
 */
#include "game/setup/social_binding.h"

#include "app/shell/kept.h"
#include "app/shell/main_manager.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/storage/online_save_data.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/social_api.h"
#include "platform/log.h"
#include "platform/social_task.h"
#include "services/device/social_manager.h"

namespace {

// A reply without a record becomes an empty one, which the steps below recognise by its empty
// platform id.
UserSocialDto RecordOf(const UserSocialJson& reply) { return reply.userSocial.value_or(UserSocialDto()); }

QString PlatformId(const UserSocialDto& record) { return record.GetId(SocialType::GoogleSignIn); }

// Each step hands a copy of itself to the next.
struct Binding {
    std::function<void(const UserSocialDto&)> success;
    std::function<void(ErrorCode)> failure;

    void Succeed(const char* outcome, const UserSocialDto& record) const {
        Log::Info(QString("SocialSignIn.") + outcome);
        if (success) success(record);
        MainManager::ShowLoading(false);
    }

    void Adopt(const char* outcome, const UserSocialDto& record) const {
        // Stored before the rank, which is worked out from the rating.
        SaveData::OnlineRate.Set(record.rate);
        // The rank follows the rating, wherever that comes from.
        SaveData::OnlineRank.Set(MyPageData::NowRankGet().index);
        (void)Preferences::Flush();  // the server's own rating, taken again at the next sign-in
        Succeed(outcome, record);
    }

    void Fail(ErrorCode code, const QString& message = {}) const {
        Log::Info("SocialSignIn.commonFailure");
        // The caller hears of the failure before the error dialog opens, so it can close a dialog
        // of its own first, as SetUpManager does.
        if (failure) failure(code);
        MainManager::ShowLoading(false);
        ErrorCodeManager::OpenDialog(code, SaveData::GenerateId.Get(), std::nullopt, {}, message);
    }

    // Wraps Fail for calls that take a callback without arguments. It captures *this by value,
    // since this Binding may be gone by the time the callback runs.
    std::function<void()> Failing(ErrorCode code, const QString& message = {}) const {
        return [*this, code, message] { Fail(code, message); };
    }

    void LookUp() const {
        // Where the account was reached but the device could not keep it, the player reads that and why.
        if (!SocialManager::IsSignIn())
            return SocialTask::Run(Failing(
                E16, SocialManager::SignInNotStored() ? Kept::NotStoredText("kept.signIn") : QString()));
        const auto found = [*this](const UserSocialJson& reply) {
            const UserSocialDto record = RecordOf(reply);
            // Tested before the ids are compared; an empty record could otherwise pass for one of
            // another installation and be sent to MoveHere.
            if (PlatformId(record).isEmpty()) return Create();
            record.generate_id == SaveData::GenerateId.Get() ? Adopt("existsUserSuccess", record)
                                                             : MoveHere();
        };
        SocialApi::GetUserSocial(SocialManager::UserId(), found, Failing(E7));
    }

    void Create() const {
        const auto created = [*this](const UserSocialJson& reply) {
            // Goes to Succeed and not Adopt, because the record was made with this device's own
            // rating and there is none to take over.
            PlatformId(RecordOf(reply)).isEmpty() ? Fail(E1)
                                                  : Succeed("insertUserSocialSuccess", RecordOf(reply));
        };
        SocialApi::InsertUserSocial(SocialManager::UserId(), SaveData::GenerateId.Get(),
                                    SaveData::OnlineRate.Get(), created, Failing(E2));
    }

    void MoveHere() const {
        const auto moved = [*this](const UserSocialJson& reply) {
            const UserSocialDto record = RecordOf(reply);
            // The reply must name both this platform account and this installation before its
            // rating is adopted. E4 and E5 tell which of the two did not match.
            if (PlatformId(record) != SocialManager::UserId()) return Fail(E4);
            if (record.generate_id != SaveData::GenerateId.Get()) return Fail(E5);
            Adopt("generateIdUpdateSuccess", record);
        };
        SocialApi::UpdateGenerateId(SocialManager::UserId(), SaveData::GenerateId.Get(), moved, Failing(E6));
    }
};

}  // namespace

void BindSocialAccount(std::function<void(const UserSocialDto&)> success,
                       std::function<void(ErrorCode)> failure) {
    const Binding binding{std::move(success), std::move(failure)};
    // Raised before SignIn: should that call back at once, the overlay would otherwise go up after
    // the end and stay.
    MainManager::ShowLoading(true);
    SocialManager::SignIn([binding] { binding.LookUp(); }, binding.Failing(E8));
}
