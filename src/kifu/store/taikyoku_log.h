#pragma once

#include <optional>
#include <vector>

#include "persistence/storage/save_data.h"
#include "platform/date_time.h"

// One finished game in the log.
struct TaikyokuLogData {
    static constexpr int WIN = 0;
    static constexpr int LOSE = 1;
    static constexpr int DRAW = -1;

    DateTime date;
    // The computer's level, or -1 for a person.
    int playerType = 0;
    // 1 when the user was White.
    int sente = 0;
    int result = WIN;

    // As in "2024/05/01 21:07:33,7,0,1_". The pause record has this form too.
    QString ToText() const;
    // The entries of such a text. Those that do not read, or name an opponent that the game never writes, are
    // skipped; a result that does not read is SaveData::kNoResult. An entry with four fields that is damaged
    // is logged once a run.
    static std::vector<TaikyokuLogData> Parse(const QString& text);

    bool operator==(const TaikyokuLogData&) const = default;
};

// The local log of finished games. TaikyokuLogManager offers all of it under its own name.
struct TaikyokuLog {
    struct Tally {
        int win = 0;
        int lose = 0;
        int draw = 0;
    };

    static constexpr const Preference<QString>& LogData = SaveData::LogDataNewOriginal;
    // Written by earlier versions only.
    static constexpr const Preference<QString>& LogDataOld = SaveData::LogDataOriginal;

    static void SetKyokumenLogData(const TaikyokuLogData& entry);
    // The oldest first.
    static std::vector<TaikyokuLogData> GetKyokumenLogData();
    static void TaikyokuLogDataRefresh();

    // The results in `entries` against one opponent type.
    static Tally Count(const std::vector<TaikyokuLogData>& entries, int playerType);
};
