#pragma once

#include "services/prompts/second_rate_dialog.h"

// Asks, after a few games, for a rating in the store. RateQuestion.qml is its look.
class RatePrompt : public RateDialog {
    Q_OBJECT
    // The later prompt for those who have not rated.
    SCENE_REF(SecondRateDialog, secondRateDialog)

public:
    RatePrompt();

    // Counts a finished game, and says whether a prompt has opened.
    bool RateCheck(int outcome);
};
