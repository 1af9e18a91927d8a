#pragma once

#include "app/ui/choice_view.h"
#include "platform/views/text_view.h"

// The first-run pages, which ask for the beginner aids and the background until one has been chosen. Every
// answer closes them; what the device could not keep is not applied, and the pages come back.
class BasicSettingManager : public SceneObject {
    Q_OBJECT
    SCENE_REF(SceneObject, dialog)
    SCENE_LIST(SceneObject, pageArray)
    SCENE_REF(SceneObject, skipButton)
    SCENE_REF(TextView, messageText)
    // Option 0 is on and option 1 off.
    SCENE_REF(ChoiceView, beginnerTargetButtonArray)
    SCENE_REF(ChoiceView, beginnerMoveArrowButtonArray)
    SCENE_REF(ChoiceView, backGroundToggle)
    VIEW_PROPERTY(int, page, Page, 0)

public:
    void Initialize();

    // 1 is on and 0 off.
    Q_INVOKABLE void BegConf1Change(int n);
    Q_INVOKABLE void BegConf2Change(int n);
    Q_INVOKABLE void BackroundToggleChange();
    Q_INVOKABLE void NextButton();
    Q_INVOKABLE void SkipButton();

private:
    // The aids as picked on the pages, kept with the pages' answer.
    int targetAid = 0;
    int arrowAid = 0;
    // Keeps the aids with `background`, and closes the pages either way; whether it was kept.
    bool Answer(int background);
    void ShowAids();
    void ShowPage(int index);
};
