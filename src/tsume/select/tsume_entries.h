#pragma once

#include "tsume/daily/calender_manager.h"

// The title's ways into the mate problems; TitleTsume.qml holds their dialogs.
class TsumeEntries : public Behaviour {
    Q_OBJECT
    // Asks whether to play the tutorial first.
    SCENE_REF(SceneObject, tutorialDialog)
    SCENE_REF(SceneObject, dailyTsumeSettingDialog)
    // Says that the problems could not be read.
    SCENE_REF(SceneObject, unavailableDialog)
    SCENE_REF(CalenderManager, calenderManager)
    // Today's run is done.
    VIEW_PROPERTY(bool, dailyTsumeGuard, DailyTsumeGuard, false)
    // The day is known, and its run is still to be done.
    VIEW_PROPERTY(bool, dailyOpen, DailyOpen, false)

public:
    // For the title's opening, and for the announcement of the day's time.
    Q_INVOKABLE void LeaveModes();
    Q_INVOKABLE void CheckToday();

    Q_INVOKABLE void StageSelectTutorial();
    Q_INVOKABLE void TutorialAnswer(int answer);
    Q_INVOKABLE void RandomModeButton();
    Q_INVOKABLE void DailyTsumeButton();
    Q_INVOKABLE void DailyTsumeSettingButton(int dailyType);
    Q_INVOKABLE void CalenderOpenButton();
};
