#pragma once

#include <QJsonObject>
#include <functional>
#include <vector>

// One member of a backup's JSON text, with its ways out of the save data and back into it. `apply` takes a
// value that is missing or of another type as 0, or as empty.
struct SnapshotField {
    QString name;
    std::function<QJsonValue()> capture;
    // None for a member that is applied with another, or not at all.
    std::function<void(const QJsonObject& snapshot)> apply;
};

// In the order of the text, in which they are also applied. The names are a stored format.
const std::vector<SnapshotField>& SnapshotFields();
