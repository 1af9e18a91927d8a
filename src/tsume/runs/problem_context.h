#pragma once

#include <optional>

#include "ai/mate/checkmate_explorer.h"
#include "kifu/codec/kifu_data.h"
#include "platform/run_long.h"
#include "tsume/catalogue/tumeshogi_data.h"

// What the problem scene opens with. Whoever starts a problem fills it in; it lasts for the whole run.
struct ProblemContext {
    static constexpr const char* kScene = "TumeshogiGame";

    static inline TumeshogiData tumeshogiData;
    // The problem's source game; none until a problem has been chosen.
    static inline std::optional<KifuData> kifuData;
    // From 1, in the current table; -1 for the tutorial.
    static inline int StageNumber = 1;
    static inline bool Tutorial = false;
    static inline bool RandomModeFlg = false;
    static inline bool DailyModeFlg = false;
    static inline const RunLong fresh{tumeshogiData, kifuData,      StageNumber,
                                      Tutorial,      RandomModeFlg, DailyModeFlg};
    // From the first problem until the title opens again.
    static inline bool& TumeshogiMode = CheckmateExplorer::tumeshogiMode;

    // Makes a stage of the current table the problem; false when the table has no such stage.
    static bool LoadStage(int stageNum);

    // These also open the problem scene, and do nothing while the screen is already changing.
    static void StageStart(int stageNum);
    static void TutorialTumeshogi();
};
