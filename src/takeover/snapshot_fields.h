#pragma once

#include <QJsonObject>
#include <functional>
#include <vector>

// One member of a backup's JSON text, with its ways out of the save data and back into it. `apply` brings
// the value into the range that the game itself gives it; a value that is missing or of another type is
// taken from `own`, the device's capture from before the restore, and is not written when that has none.
struct SnapshotField {
    QString name;
    std::function<QJsonValue()> capture;
    // None for a member that is applied with another, or not at all.
    std::function<void(const QJsonObject& snapshot, const QJsonObject& own)> apply;
};

// In the order of the text, in which they are also applied. The names are a stored format.
const std::vector<SnapshotField>& SnapshotFields();
