#pragma once

#include "platform/scene_object.h"

// Asks, after a few games, for a rating in the store. RateQuestion.qml is its look.
class RatePrompt : public SceneObject {
    Q_OBJECT
    SCENE_REF(SceneObject, dialog)

public:
    // The later prompt for those who have declined this one; it is given the game's outcome and says whether
    // it has opened.
    std::function<bool(int outcome)> secondRateDialog;

    // Counts a finished game, and says whether a prompt has opened.
    bool RateCheck(int outcome);

    Q_INVOKABLE void RatePositive();
    Q_INVOKABLE void RateNegative();
    // Asks again after as many games.
    Q_INVOKABLE void RateNeutral();

private:
    void Close();
};
