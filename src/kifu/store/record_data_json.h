#pragma once

#include <QString>
#include <optional>

// The results against one level, as a backup carries them over.
struct RecordDataJson {
    int level = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    int rate = 0;

    QString ToJSON() const;
    // None for text that is empty or no such record. The results read within the counts of games.
    static std::optional<RecordDataJson> FromJSON(const QString& text);
};
