#include "takeover/takeover_custom.h"

#include "persistence/storage/save_data.h"
#include "persistence/webapi/server_url.h"
#include "platform/device.h"
#include "platform/log.h"
#include "takeover/user_save_data.h"

namespace BM {
namespace {

using Handler = TakeoverCustom::Handler;

FormField Version() { return {"savedata_ver", SaveData::SaveDataVer}; }

void Call(const auto& handler, const auto&... arguments) {
    if (handler) handler(arguments...);
}

void Send(const char* action, const WebForm& form, Handler success, OnFailure failure) {
    SendWebRequest(Url::Takeover(action), form, std::move(success), std::move(failure));
}

void KeepName(const TakeoverCustomDto& backup) { TakeoverCustom::Name.Set(backup.name); }

void KeepUidAndName(const TakeoverCustomDto& backup) {
    TakeoverCustom::Uid.Set(backup.uid);
    KeepName(backup);
}

// For the replies that must carry the backup's record.
Handler WithRecord(void (*keep)(const TakeoverCustomDto&), Handler success, OnFailure failure) {
    return [=](const TakeoverCustomJson& reply) {
        if (!reply.takeover) {
            Log::Error("The reply carries no backup");
            return Call(failure);
        }
        Call(keep, *reply.takeover);
        Call(success, reply);
    };
}

Handler WithFlag(bool TakeoverCustomJson::*flag, OnReply<bool> success) {
    return [=](const TakeoverCustomJson& reply) { Call(success, reply.*flag); };
}

}  // namespace

constexpr ComputedPreference<QString> TakeoverCustom::Uid = StoredIdentity<UidKey>();
constexpr ComputedPreference<QString> TakeoverCustom::Name = StoredIdentity<NameKey>();

TakeoverCustom::TakeoverCustom(const std::function<void()>& noUid, Handler matchUid, Handler mismatchUid,
                               OnFailure failure)
    : _mismatchUid(std::move(mismatchUid)) {
    Uid.Get().isEmpty() ? Call(noUid) : LoadData(WithRecord(KeepUidAndName, matchUid, failure), failure);
}

void TakeoverCustom::InsertData(const QString& generateId, const QString& name, const QString& password,
                                const QString& data, Handler success, OnFailure failure,
                                Handler exists) const {
    const auto conclude = [=, held = Uid.Get()](const TakeoverCustomJson& reply) {
        // A restore has overtaken the registration, and its data must not go to the new backup.
        if (Uid.Get() != held) return Call(failure);
        if (!reply.exists) return WithRecord(KeepUidAndName, success, failure)(reply);
        Log::Error("InsertData : 同じ名前のデータが既に存在します");
        Log::Guarded("the handler of a taken name", [&] { Call(exists, reply); });
        Call(failure);
    };
    Send("InsertData",
         {{"generateId", generateId}, {"name", name}, {"password", password}, {"data", data}, Version()},
         conclude, failure);
}

void TakeoverCustom::LoadData(Handler success, OnFailure failure) const {
    SendWithUid("LoadFromUid", {}, success, failure);
}

void TakeoverCustom::TransferData(const QString& generateId, const QString& name, const QString& password,
                                  Handler success, OnFailure failure) const {
    Send("LoadFromNameAndPassword",
         {{"generateId", generateId}, {"name", name}, {"password", password}, Version()},
         WithRecord(nullptr, success, failure), failure);
}

void TakeoverCustom::CheckName(const QString& name, OnReply<bool> success, OnFailure failure) const {
    Send("CheckName", {{"name", name}}, WithFlag(&TakeoverCustomJson::exists, success), failure);
}

void TakeoverCustom::CheckPassword(const QString& password, OnReply<bool> success, OnFailure failure) const {
    Send("CheckPassword", {{"uid", Uid.Get()}, {"password", password}},
         WithFlag(&TakeoverCustomJson::isPassword, success), failure);
}

void TakeoverCustom::UpdateData(const QString& data, Handler success, OnFailure failure) const {
    SendWithUid("UpdateData", {{"name", Name.Get()}, {"data", data}, Version()}, success, failure);
}

void TakeoverCustom::UpdateName(const QString& password, const QString& newName, Handler success,
                                OnFailure failure) const {
    SendWithUid("UpdateName", {{"name", Name.Get()}, {"password", password}, {"newName", newName}},
                WithRecord(KeepName, success, failure), failure);
}

void TakeoverCustom::UpdatePassword(const QString& password, const QString& newPassword, Handler success,
                                    OnFailure failure) const {
    // This action alone spells the field with a capital.
    SendWithUid("UpdatePassword",
                {{"Name", Name.Get()}, {"password", password}, {"newPassword", newPassword}}, success,
                failure);
}

void TakeoverCustom::SaveBeforeTakeOver(OnReply<WebReply> success, OnFailure failure) const {
    SendWebRequest(Url::Takeover("SaveBeforeTakeOver"),
                   {{"generate_id", SaveData::GenerateId.Get()},
                    {"data", UsedUserSaveData::Instance().CurrentText()},
                    Version()},
                   success, failure);
}

void TakeoverCustom::SendWithUid(const char* action, WebForm form, Handler success, OnFailure failure) const {
    const QString sent = Uid.Get();
    form.prepend({"uid", sent});
    // Only a reply that says so tells that the uid names no backup, which resets the device: one that does
    // not say does not read (WIRE_NEEDED), and fails the call.
    const auto conclude = [client = *this, sent, success, failure](const TakeoverCustomJson& reply) {
        if (Uid.Get() != sent) return Call(failure);
        if (!client.MismatchUid(reply)) Call(success, reply);
    };
    Send(action, form, conclude, failure);
}

bool TakeoverCustom::MismatchUid(const TakeoverCustomJson& json) const {
    if (json.isUid.value_or(true) || !_mismatchUid) return false;
    Log::Info("サーバーにUidが存在しませんでした");
    Log::Guarded("the handler of an unknown uid", [&] { _mismatchUid(json); });
    return true;
}

void TakeOverUser::InsertTakeOverUser(OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(Url::TakeOverUser("InsertTakeOverUser"),
                   {{"generate_id", SaveData::GenerateId.Get()},
                    {"language", Device::SystemLanguage()},
                    {"appVer", Device::AppVersion()},
                    {"model", Device::Model()}},
                   success, failure);
}

}  // namespace BM
