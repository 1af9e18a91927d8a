#pragma once

#include <functional>
#include <optional>

#include "kifu/codec/kifu_data.h"
#include "persistence/wire/game_records.h"
#include "platform/run_long.h"

// The ways into the online review, and what it keeps while it reopens itself to change between the record, a
// tag and resumed play.
struct OnlineReviewEntry {
    // Its moves are legal.
    static inline std::optional<KifuData> kifuData;
    static inline OnlineRecordDto onlineRecord;
    // The move at which the review opens.
    static inline int kifuStartTurn = 0;
    // The review was reached from a game's result, and leads on to the title.
    static inline bool TagReturnTitle = false;

    // A tag in place of the rest of the game.
    struct ShownTag {
        OnlineTagDto tag;
        // The game up to the tag, then the tag's moves.
        std::vector<Te> moves;
        // Where the record was when the tag was opened.
        int TagTurnKeep = 0;
    };
    static inline std::optional<ShownTag> shownTag;
    static inline const RunLong fresh{kifuData, onlineRecord, kifuStartTurn, TagReturnTitle, shownTag};

    // None, with a line in the log, when a move is illegal.
    static std::optional<KifuData> ToKifuData(const OnlineRecordDto& record);

    static void Open(const OnlineRecordDto& record, const KifuData& game);
    // These fetch the game first, under the loading cover. Nothing happens when the server lacks it.
    static void OpenFinishedGame(const QString& playId, int platform, int playOrder);
    static void OpenTag(const OnlineTagDto& tag, std::function<void()> refused);

    // Makes the next opening show a tag of `game`, and counts it as seen. False when its moves are illegal.
    [[nodiscard]] static bool ShowTag(const KifuData& game, const OnlineTagDto& tag, int returnTurn);
};
