#pragma once

#include "tsume/daily/calender_manager.h"
#include "tsume/play/problem_mode.h"
#include "tsume/runs/daily_run.h"

// One problem of the DailyRun. A failed one comes again, and the last one leads to the stamp.
class DailyMode : public ProblemMode, public DailyRun {
    Q_OBJECT
    SCENE_REF(SceneObject, dailySuccessEffect)
    SCENE_REF(SceneObject, dailyFailureEffect)
    SCENE_REF(SceneObject, dailyAllResultDialog)
    SCENE_REF(CalenderManager, calenderManager)
    // The time until the answer may be seen; empty from then on.
    VIEW_PROPERTY(QString, answerWaitText, AnswerWaitText, QString())
    VIEW_PROPERTY(QString, dailyAllResultTimeText, DailyAllResultTimeText, QString())

public:
    void Begin() override;
    // The run's clock does not stop for the defender, so it is kept in Step.
    void Think(float /*frameTime*/) override {}
    void Finish(bool solved) override { Run(ShowResult(solved)); }
    void Leave() override;
    Q_INVOKABLE void DailyResultGetButton();

protected:
    void Step(float frameTime) override;

private:
    void ShowTimers();
    Routine ShowResult(bool solved);
    void DailyNext();
    void DailyAllResult();

    bool dailyTimerStopFlg = false;
};
