#pragma once

#include "platform/views/animator_view.h"

// Sweeps the property `_AlphaMaxPos` of `image` from 0 to 1 once in `time`, over and over.
class AlphaGradation : public Behaviour {
    Q_OBJECT
    SCENE_REF(QObject, image)
    SCENE_VALUE(float, time, 1)

protected:
    void Step(float frameTime) override;

private:
    float timer = 0;
};

// Counts the seconds for which it has been enabled into the property `_Timer` of `image`.
class AppearBrush : public Behaviour {
    Q_OBJECT
    SCENE_REF(QObject, image)

protected:
    void OnEnable() override { Step(0); }
    void Step(float frameTime) override { image->setProperty("_Timer", timer += frameTime); }

private:
    float timer = 0;
};

// Hides itself once `anim` has played through.
class AnimationActiveFalseToObject : public Behaviour {
    Q_OBJECT
    SCENE_REF(AnimatorView, anim)

protected:
    void Step(float frameTime) override;
};

// Plays the clips of `anim1` and `anim2` in turn on `animator`, one for each tap that finds it at rest.
class AnimationChangeButton : public SceneObject {
    Q_OBJECT
    SCENE_REF(AnimatorView, animator)
    SCENE_REF(AnimatorView, anim1)
    SCENE_REF(AnimatorView, anim2)

public:
    Q_INVOKABLE void OnClick();

private:
    int count = 0;
};

// An animation that may loop, and that a tap may exchange for a second one.
class AnimationMotionObject : public Behaviour {
    Q_OBJECT

public:
    enum class LoopType { None, Loop };
    Q_ENUM(LoopType)
    // "Many" acts on every tap, not only the first; "Loop" keeps the looping for the second animation.
    enum class ActionType { None, TapSecond, TapSecondLoop, TapSecondMany, TapSecondManyLoop };
    Q_ENUM(ActionType)

    SCENE_REF(AnimatorView, firstAnime)
    OPTIONAL_SCENE_REF(AnimationClip, secondAnime)
    SCENE_VALUE(float, animationSpeed, 1)
    // The share of the clip at which a loop starts over.
    SCENE_VALUE(float, loopPositon, 1)
    SCENE_VALUE(LoopType, loopType, LoopType::None)
    SCENE_VALUE(ActionType, actionType, ActionType::None)

    Q_INVOKABLE void Tap();

protected:
    void Step(float frameTime) override;

private:
    int tapCount = 0;
};

// Puts the drawing of particles on the default layer among its siblings when it starts. This renderer draws
// no particles, so `particleSystem` is whatever item stands in for them.
class ParticleSortingLayer : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(QQuickItem, particleSystem)

public:
    static constexpr char _sortingLayerName[] = "Default";
    // The layers by name, as stacking orders.
    static constexpr qreal DefaultLayer = 0;

protected:
    void Start() override {
        if (particleSystem) particleSystem->setZ(DefaultLayer);
    }
};

// The next three are for an animation's events to call.
class AnimationEventCaller : public SceneObject {
    Q_OBJECT

public:
    Q_INVOKABLE void AnimationEnd() { emit end_Event(); }

signals:
    void end_Event();
};

class AnimetionActive : public SceneObject {
    Q_OBJECT
    OPTIONAL_SCENE_REF(SceneObject, gameObj)

public:
    Q_INVOKABLE void SetActiveOn();
    Q_INVOKABLE void SetActiveOff();
};

class AnimetionDestroy : public SceneObject {
    Q_OBJECT
    OPTIONAL_SCENE_REF(QQuickItem, gameObj)

public:
    Q_INVOKABLE void AnimDestroy();
};
