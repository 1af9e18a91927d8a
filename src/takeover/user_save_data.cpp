#include "takeover/user_save_data.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "persistence/storage/my_page_data.h"
#include "persistence/storage/save_data.h"
#include "platform/log.h"
#include "platform/stored_json.h"
#include "takeover/snapshot_fields.h"

namespace {

QString JsonText(const QJsonValue& value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

// Only the size: a snapshot is long, it is written at every start, and it holds the user's id.
QString LogLine(const char* step, const QString& json) {
    return QString("%1 : %2 characters").arg(step).arg(json.size());
}

}  // namespace

void BM::UserSaveData::Save() {
    for (const SnapshotField& field : SnapshotFields()) members[field.name] = field.capture();
}

void BM::UserSaveData::Load(const UserSaveData& own) const {
    for (const SnapshotField& field : SnapshotFields()) {
        if (field.apply) field.apply(members, own.members);
    }
    // A stored rank may not be the one of the stored rating.
    SaveData::OnlineRank.Set(MyPageData::NowRankGet().index);
}

// Member by member, since QJsonObject would sort them.
QString BM::UserSaveData::ToJSON() const {
    QStringList texts;
    for (const SnapshotField& field : SnapshotFields()) {
        texts << JsonText(field.name) + ':' + JsonText(members[field.name]);
    }
    const QString json = '{' + texts.join(',') + '}';
    Log::Info(LogLine("ToJSON", json));
    return json;
}

bool BM::UserSaveData::NamesNoUser() const {
    const QJsonValue id = members["GenerateId"];
    return id.isString() && id.toString().trimmed().isEmpty();
}

std::optional<BM::UserSaveData> BM::UserSaveData::FromJSON(const QString& json) {
    Log::Info(LogLine("FromJSON", json));
    // Read as the store reads: a broken character or a number too large costs only itself.
    const StoredJson::Json document = StoredJson::Read(json, "The backup's snapshot");
    if (!document.is_object()) return std::nullopt;
    UserSaveData snapshot;
    snapshot.members = StoredJson::ToQt(document).toObject();
    return snapshot;
}

UsedUserSaveData& UsedUserSaveData::Instance() {
    static UsedUserSaveData instance;
    return instance;
}

QString UsedUserSaveData::CurrentText() {
    userSaveData.Save();
    return userSaveData.ToJSON();
}
