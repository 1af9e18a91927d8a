#pragma once

#include "platform/views/input_field_view.h"
#include "tsume/play/problem_mode.h"
#include "tsume/runs/random_run.h"

// One problem of a RandomRun, and the end of the run when its countdown runs out here.
class RandomMode : public ProblemMode, public RandomRun {
    Q_OBJECT
    // Shown before the first problem, while the objects of the list are hidden.
    SCENE_REF(SceneObject, randomModeStartEffect)
    SCENE_LIST(SceneObject, randomModeStartActiveObjectList)
    SCENE_REF(SceneObject, randomModeResultDialog)
    SCENE_REF(SceneObject, rankingNameInputDialog)
    SCENE_REF(InputFieldView, nameField)
    VIEW_PROPERTY(QString, countText, CountText, QString())
    VIEW_PROPERTY(QString, bonusText, BonusText, QString())
    VIEW_PROPERTY(QString, scoreText, ScoreText, QString())
    VIEW_PROPERTY(QString, bestText, BestText, QString())
    // Off for a moment after the run, so that a hasty tap does not wipe out its result.
    VIEW_PROPERTY(bool, mayRetry, MayRetry, true)

public:
    void Begin() override;
    void Think(float frameTime) override;
    void Finish(bool solved) override;
    void Leave() override;
    // Starts a new run.
    void Retry() override;
    Q_INVOKABLE void RandomNext() { RandomStageStart(); }
    Q_INVOKABLE void NameRegistration();

private:
    void ShowStanding();
    void ShowStartEffect(bool shown);
    void EndRun();
    void AskForName();
};
