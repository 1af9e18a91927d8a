#pragma once

#include "game/loop/result_dialog.h"
#include "online/results/result_my_page.h"

// What follows an online game, each after four seconds or a tap: the result, the rating, the result sheet. A
// step's seconds run only while the player sees it (Input::InSight): whatever opens over it holds them.
class ResultSteps : public Behaviour {
    Q_OBJECT
    SCENE_REF(ResultMyPage, rankPage)
    SCENE_REF(ResultDialog, sheet)
    // Takes the tap that ends the first step.
    SCENE_REF(SceneObject, firstPicture)
    VIEW_PROPERTY(bool, onlineAllEffectEnd, OnlineAllEffectEnd, false)
    // The game's result has been stored; without it there is no rating to show.
    VIEW_PROPERTY(bool, booked, Booked, true)

public:
    // Both remember the rank and the rating, and so come before the game is booked.
    void Begin();
    // Only the rating, for a game that was lost by disconnection.
    Routine DisconnectForceUpGradeEffect();

    Q_INVOKABLE void GameEndNextButton();

private:
    void Remember();
    void AwaitNextStep();
    Routine NextStepInItsTime();

    int oldRank = 0;
    int oldRate = 0;
    RoutineHandle nextStep;
};
