#pragma once

#include <QJsonObject>
#include <optional>

namespace BM {

// What a backup carries of the save data: the members of SnapshotFields.
class UserSaveData {
public:
    // Captures the local save data.
    void Save();
    // Writes the snapshot into a preference store that has just been emptied, each value brought into the
    // range that the game gives it. A member that does not read is taken from `own`, the device's capture
    // from before the store was emptied; pieces of a list that do not read are skipped.
    void Load(const UserSaveData& own = {}) const;

    // Whether it names an empty user id, which a restore would put in place of the device's own.
    bool NamesNoUser() const;

    QString ToJSON() const;
    // None for a text that is no JSON object.
    static std::optional<UserSaveData> FromJSON(const QString& json);

private:
    QJsonObject members;
};

}  // namespace BM

// The one snapshot of the run.
class UsedUserSaveData {
public:
    static UsedUserSaveData& Instance();

    // Captures the local save data anew, for an upload.
    QString CurrentText();

    BM::UserSaveData userSaveData;

private:
    UsedUserSaveData() { userSaveData.Save(); }
};
