/*
 * Declares a page whose views are filled in one go from stored data: Start() does it when the
 * scene opens, and the handlers that change the name or the avatar do it again. The remaining
 * buttons only leave for other scenes or open the name dialog.
 */
#pragma once

#include "platform/behaviour.h"
#include "platform/views/input_field_view.h"
#include "platform/views/text_view.h"
#include "rewards/avatar/avatar_item.h"
#include "rewards/avatar/play_history.h"

// The player's own page: name, standing in online play and avatar.
class MyPageManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(TextView, userNameText)
    SCENE_REF(TextView, userRankText)
    SCENE_REF(TextView, userRateText)
    SCENE_REF(TextView, userBattleWinCountText)
    SCENE_REF(TextView, userWinParcentText)
    SCENE_REF(TextView, userWinConsectiveText)
    SCENE_REF(PlayHistoryRow, playHistory)
    SCENE_REF(AvatarItem, avatarItem)
    SCENE_REF(AvatarItem, avatarItemChange)
    SCENE_REF(SceneObject, registerNameDialog)
    SCENE_REF(InputFieldView, registerInputField)

public:
    Q_INVOKABLE void TitleButton();
    Q_INVOKABLE void RecordSceneButton();
    Q_INVOKABLE void AvatarChangeSceneButton();
    Q_INVOKABLE void AvatarShopSceneButton();
    Q_INVOKABLE void AvatarRandomChangeButton();
    Q_INVOKABLE void OpenNameDialog();
    // A refused name leaves the dialog open.
    Q_INVOKABLE void NameRegistration();

protected:
    void Start() override { Initialize(); }

private:
    // Runs more than once in the page's life, so it must only overwrite what the views show and
    // never add to it.
    void Initialize();
};
