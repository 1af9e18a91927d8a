#pragma once

#include "platform/views/animator_view.h"
#include "platform/views/button_view.h"
#include "platform/views/image_view.h"

// Bounces a button when Tap is called.
class ButtonTapAnimation : public Behaviour {
    Q_OBJECT
    SCENE_REF(AnimatorView, anim)
    // Carries the shared tap clip; the resource "Animation/ButtonTapAnimation" when none is given.
    OPTIONAL_SCENE_REF(AnimatorView, tapAnim)
    SCENE_VALUE(bool, anim2, false)
    OPTIONAL_SCENE_REF(AnimationClip, tapAnim2)

public:
    Q_INVOKABLE void Tap();

protected:
    void OnEnable() override { anim->SetController(nullptr); }
};

// Lets pictures follow a button's normal, pressed and disabled shades.
class SyncButtonColorBehaviour : public Behaviour {
    Q_OBJECT
    SCENE_REF(ButtonView, button)
    SCENE_LIST(ImageView, targets)

protected:
    void Step(float frameTime) override;
};

// Marks the selected button of a group with sprites[0] and the others with sprites[1].
class ButtonCover : public SceneObject {
    Q_OBJECT
    SCENE_LIST(ButtonView, buttons)
    SCENE_VALUE(QStringList, sprites, QStringList())

public:
    Q_INVOKABLE void Select(int selectIndex);
};

// Shows only the selected one of a group of objects.
class ButtonCoverNew : public SceneObject {
    Q_OBJECT
    SCENE_LIST(SceneObject, buttons)

public:
    Q_INVOKABLE void Select(int selectIndex);
};
