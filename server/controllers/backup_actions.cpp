#include <QJsonDocument>
#include <QRandomGenerator>

#include "persistence/wire/account_records.h"
#include "persistence/wire/refusals.h"
#include "platform/stored_json.h"
#include "server/core/actions.h"
#include "server/core/web_front.h"

// A reply with no error text and `isUid` false makes the game wipe its device. UnknownUid alone gives one;
// every other reply says true.
namespace Server {
namespace {

using Reply = BM::TakeoverCustomJson;

constexpr int kShortestCredential = 4;
// As long as the game's dialogs let a player type.
constexpr int kLongestName = 8;
constexpr int kLongestPassword = 64;
constexpr int kUidWords = 8;
// A form with a snapshot may be as long as any body that the web front reads.
constexpr qsizetype kSnapshotForm = WebLimits{}.longestBody;

struct Backup {
    int id = 0;
    QString name, passwordHash, data;
    int version = 0;
    WIRE_FIELDS(id, name, passwordHash, data, version)
};

Reply UnknownUid() { return {.isUid = false}; }
Reply Plain() { return {.isUid = true}; }

Reply Record(const QString& uid, const QString& name, const QString& data) {
    return {.takeover = BM::TakeoverCustomDto{uid, name, data}, .isUid = true};
}

Reply Error(const char* text) {
    Reply reply = Plain();
    reply.error = text;
    return reply;
}

QString Credential(const Call& call, const char* field, int longest) {
    const QString text = call.Text(field);
    if (text.size() > longest) throw Refusal(std::string(field) + " is too long");
    return text;
}

QString NameIn(const Call& call, const char* field = "name") { return Credential(call, field, kLongestName); }
QString PasswordIn(const Call& call, const char* field = "password") {
    return Credential(call, field, kLongestPassword);
}

QString NewCredential(const QString& text, const char* field) {
    if (text.size() < kShortestCredential) throw Refusal(std::string(field) + " is too short");
    return text;
}

// Only what reads as a snapshot is kept, since a restore hands it to another device.
QString Snapshot(const Call& call) {
    const QString data = call.Text("data");
    if (data.isEmpty()) throw Refusal("data is empty");
    // Read as the device reads it, and kept only whole: a text with a broken character would come back to
    // every device that restores it with that character replaced.
    bool broken = false;
    StoredJson::Mended(data.toUtf8(), &broken);
    if (broken) throw Refusal("data holds a lone half of a UTF-16 pair, which no device can store");
    if (!StoredJson::Parse(data).is_object()) throw Refusal("data is no snapshot");
    return data;
}

int Version(const Call& call) { return call.Int("savedata_ver", 0); }

// A device that has just been reset has no user id until its next start.
QString UserOrNobody(const Call& call, const char* field) {
    return call.Text(field).isEmpty() ? QString() : call.UserId(field);
}

std::optional<Backup> Named(const Call& call, const QString& name) {
    return call.db.SelectOne<Backup>(
        "SELECT id, name, password_hash, data, savedata_ver FROM backups WHERE name = ?", {name});
}

QString IssueUid(const Call& call, const Backup& backup) {
    std::array<quint32, kUidWords> random;
    QRandomGenerator::system()->generate(random.begin(), random.end());
    const QString uid = QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random).toHex();
    call.db.Run("INSERT INTO backup_uids (uid, backup_id) VALUES (?, ?)", {uid, backup.id});
    return uid;
}

std::optional<Backup> OfUid(const Call& call) {
    return call.db.SelectOne<Backup>(
        "SELECT backup_id, name, password_hash, data, savedata_ver "
        "FROM backup_uids JOIN backups ON backups.id = backup_id WHERE uid = ?",
        {call.Text("uid")});
}

// The backup of the uid sent. A uid that comes back proves that its restore has ended, and only then do the
// uids issued before it lapse.
std::optional<Backup> Held(const Call& call) {
    const QString uid = call.Text("uid");
    if (uid.isEmpty()) throw Refusal("uid is empty");
    const auto backup = OfUid(call);
    if (backup) {
        call.db.Run(
            "DELETE FROM backup_uids WHERE backup_id = ? AND id < (SELECT id FROM backup_uids WHERE uid = ?)",
            {backup->id, uid});
    }
    return backup;
}

bool Opens(const Call& call, const Backup& backup) {
    const bool matched = call.passwords->Matches(PasswordIn(call), backup.passwordHash);
    call.passwordChecked(matched);
    return matched;
}

// An action for the device that holds a backup.
Action ByUid(const char* name, Reply (*action)(const Call&, const Backup&)) {
    return {name, [action](const Call& call) {
                const auto backup = Held(call);
                return backup ? action(call, *backup) : UnknownUid();
            }};
}

Reply CheckName(const Call& call) { return {.exists = Named(call, NameIn(call)).has_value(), .isUid = true}; }

// A user keeps the snapshot of its latest backup: those before it keep their names, passwords and uids, so
// that no device that holds one wipes itself, but no snapshot. A device registers only while it holds none.
Reply InsertData(const Call& call) {
    const QString name = NewCredential(NameIn(call), "name");
    if (Named(call, name)) return {.exists = true, .isUid = true};
    const QString password = NewCredential(PasswordIn(call), "password");
    const QString user = UserOrNobody(call, "generateId");
    if (!user.isEmpty()) call.db.Run("UPDATE backups SET data = '' WHERE generate_id = ?", {user});
    call.db.Run(
        "INSERT INTO backups (name, password_hash, generate_id, data, savedata_ver, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {name, call.passwords->Hash(password), user, Snapshot(call), Version(call), call.now});
    return Record(IssueUid(call, Named(call, name).value()), name, Snapshot(call));
}

Reply LoadFromNameAndPassword(const Call& call) {
    const auto backup = Named(call, NameIn(call));
    PasswordIn(call);
    if (!backup) call.passwordChecked(false);
    if (!backup || !Opens(call, *backup)) return Error(Refusals::kWrongPassword);
    if (backup->version <= Version(call)) return Record(IssueUid(call, *backup), backup->name, backup->data);
    Reply tooNew = Record("", backup->name, "");
    tooNew.savedata_var = backup->version;
    return tooNew;
}

Reply LoadFromUid(const Call& call, const Backup& backup) {
    return Record(call.Text("uid"), backup.name, backup.data);
}

Reply CheckPassword(const Call& call, const Backup& backup) {
    return {.isUid = true, .isPassword = Opens(call, backup)};
}

Reply UpdateData(const Call& call, const Backup& backup) {
    call.db.Run("UPDATE backups SET data = ?, savedata_ver = ?, updated_at = ? WHERE id = ?",
                {Snapshot(call), Version(call), call.now, backup.id});
    return Plain();
}

Reply UpdateName(const Call& call, const Backup& backup) {
    if (!Opens(call, backup)) return Error(Refusals::kWrongPassword);
    const QString name = NewCredential(NameIn(call, "newName"), "newName");
    if (name != backup.name && Named(call, name)) return Error("the name is taken");
    call.db.Run("UPDATE backups SET name = ? WHERE id = ?", {name, backup.id});
    return Record(call.Text("uid"), name, backup.data);
}

Reply UpdatePassword(const Call& call, const Backup& backup) {
    if (!Opens(call, backup)) return Error(Refusals::kWrongPassword);
    const QString password = NewCredential(PasswordIn(call, "newPassword"), "newPassword");
    call.db.Run("UPDATE backups SET password_hash = ? WHERE id = ?",
                {call.passwords->Hash(password), backup.id});
    return LoadFromUid(call, backup);
}

// What the server is to do ahead of an action that checks the form's password against the backup's.
PasswordNeeds CheckOf(const Call& call, const std::optional<Backup>& backup, const QString& name) {
    PasswordNeeds needs{.checkedName = name};
    if (backup) needs.check = Password::Work::Check{PasswordIn(call), backup->passwordHash};
    return needs;
}

PasswordNeeds NeedsOfName(const Call& call) { return CheckOf(call, Named(call, NameIn(call)), NameIn(call)); }

PasswordNeeds NeedsOfUid(const Call& call) {
    const auto backup = OfUid(call);
    return CheckOf(call, backup, backup ? backup->name : QString());
}

PasswordNeeds NeedsOfNewPassword(const Call& call) {
    PasswordNeeds needs = NeedsOfUid(call);
    needs.hashed.append(NewCredential(PasswordIn(call, "newPassword"), "newPassword"));
    return needs;
}

PasswordNeeds NeedsOfInsert(const Call& call) {
    return {.hashed = {NewCredential(PasswordIn(call), "password")}};
}

// A user keeps the latest of the saves that it put aside.
void SaveBeforeTakeOver(const Call& call) {
    const QString user = UserOrNobody(call, "generate_id");
    if (!user.isEmpty()) call.db.Run("DELETE FROM replaced_saves WHERE generate_id = ?", {user});
    call.db.Run("INSERT INTO replaced_saves (generate_id, data, savedata_ver, saved_at) VALUES (?, ?, ?, ?)",
                {user, Snapshot(call), Version(call), call.now});
}

const Actions actions{
    {"Takeover/CheckName", CheckName},
    Action("Takeover/InsertData", InsertData).NeedsPasswords(NeedsOfInsert).TakesUpTo(kSnapshotForm),
    Action("Takeover/LoadFromNameAndPassword", LoadFromNameAndPassword)
        .NeedsPasswords(NeedsOfName)
        .NeverFull(),
    Action("Takeover/SaveBeforeTakeOver", SaveBeforeTakeOver).TakesUpTo(kSnapshotForm).NeverFull(),
    ByUid("Takeover/LoadFromUid", LoadFromUid),
    ByUid("Takeover/CheckPassword", CheckPassword).NeedsPasswords(NeedsOfUid),
    ByUid("Takeover/UpdateData", UpdateData).TakesUpTo(kSnapshotForm),
    ByUid("Takeover/UpdateName", UpdateName).NeedsPasswords(NeedsOfUid),
    ByUid("Takeover/UpdatePassword", UpdatePassword).NeedsPasswords(NeedsOfNewPassword)};

}  // namespace
}  // namespace Server
