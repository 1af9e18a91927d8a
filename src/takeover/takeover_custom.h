#pragma once

#include "persistence/storage/computed_preference.h"
#include "persistence/webapi/web_request_extensions.h"
#include "persistence/wire/account_records.h"

namespace BM {

// The client of the server's backups. A backup has a name and a password, which the player chooses, and this
// device holds it by a uid that the server issues. The password is never stored.
//
// A call that sends the uid ends in the mismatch handler, and in neither of its own, when the server does not
// know that uid. It fails when the stored uid has changed meanwhile.
class TakeoverCustom {
public:
    using Handler = OnReply<TakeoverCustomJson>;

    static constexpr char UidKey[] = "BM.Takeover.Uid";
    static constexpr char NameKey[] = "BM.Takeover.Name";
    // Null without a backup. Writing flushes, and an empty text deletes.
    static const ComputedPreference<QString> Uid;
    static const ComputedPreference<QString> Name;

    // Asks the server about the stored uid, or calls `noUid` at once.
    TakeoverCustom(const std::function<void()>& noUid, Handler matchUid, Handler mismatchUid,
                   OnFailure failure = {});

    // A taken name runs `exists` and then `failure`.
    void InsertData(const QString& generateId, const QString& name, const QString& password,
                    const QString& data, Handler success, OnFailure failure, Handler exists = {}) const;
    void LoadData(Handler success, OnFailure failure = {}) const;
    // Fetches a backup and a new uid for it. Nothing is stored: a uid stored ahead of its data would let the
    // next upload put this device's data over the backup.
    void TransferData(const QString& generateId, const QString& name, const QString& password,
                      Handler success, OnFailure failure) const;
    // Whether the name is taken.
    void CheckName(const QString& name, OnReply<bool> success, OnFailure failure) const;
    void CheckPassword(const QString& password, OnReply<bool> success, OnFailure failure) const;
    void UpdateData(const QString& data, Handler success = {}, OnFailure failure = {}) const;
    void UpdateName(const QString& password, const QString& newName, Handler success,
                    OnFailure failure) const;
    void UpdatePassword(const QString& password, const QString& newPassword, Handler success,
                        OnFailure failure) const;
    // Puts this device's own data aside on the server.
    void SaveBeforeTakeOver(OnReply<WebReply> success, OnFailure failure) const;

private:
    void SendWithUid(const char* action, WebForm form, Handler success, OnFailure failure) const;
    // Whether it has taken the reply.
    bool MismatchUid(const TakeoverCustomJson& json) const;

    Handler _mismatchUid;
};

namespace TakeOverUser {

// Reports a finished restore.
void InsertTakeOverUser(OnReply<WebReply> success, OnFailure failure);

}  // namespace TakeOverUser
}  // namespace BM
