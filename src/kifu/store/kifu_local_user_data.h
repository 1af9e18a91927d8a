#pragma once

#include <QString>
#include <optional>

#include "kifu/codec/kifu_data.h"

// A saved game as it is stored. The members' names and order are those of its JSON form.
struct KifuLocalUserData {
    int id = 0;  // the slot
    QString generateId = "";
    QString kifu = "";  // a packed move string
    int level = 0;      // -1 between two people
    int result = 0;     // 0 win, 1 loss, 2 or -1 draw
    int playType = 0;
    int time = 0;    // seconds
    int count = 0;   // plies
    int order = 0;   // 1 when the user was White
    int unique = 0;  // 2 repetition, 1 resignation, else 0
    int outeCount = 0;
    QString appVer = "";
    int int01 = 0;  // 1 when an undo was used
    int int02 = 0;
    int int03 = 0;
    QString string01 = "";  // the title
    QString string02 = "";  // the mate chances
    QString string03 = "";
    QString insertDatetime = "";  // "MM/dd/yyyy HH:mm:ss"
    QString insertDate = "";
    int teai = 0;

    QString ToJson() const;
    // Missing members, and those of another type, keep their defaults, but for a result, which is
    // SaveData::kNoResult; counts read as none and up. Throws
    // a std::exception for text that is no such record.
    static KifuLocalUserData FromJson(const QString& text);

    // With its moves replayed by the rules. Throws std::invalid_argument when they or the mate chances do not
    // read.
    KifuData ToKifuData() const;

    bool operator==(const KifuLocalUserData&) const = default;
};
