#pragma once

#include "platform/behaviour.h"
#include "platform/views/text_view.h"

// Drives one value of its picture's look from 0 to 1 over `time` seconds, each time it is shown or reset; the
// picture reads it as its `_TimeRate`.
class TimeRate : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQuickItem, image)
    SCENE_VALUE(float, time, 1)

public:
    Q_INVOKABLE void Reset() { timer = 0; }

protected:
    void OnEnable() override { Reset(); }
    void Step(float frameTime) override;

private:
    float timer = 0;
};

// The light behind the board while the densho is in use: `_Rate` of its picture rises from 0 to `_MaxRate`
// along a curve of `power` in `moveTime` seconds, again and again; without looping it then fades out over
// `fadeoutTime` seconds by `_FadeOutRate`.
class DensyouBG : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQuickItem, spriteRenderer)
    SCENE_VALUE(float, moveTime, 1)
    SCENE_VALUE(float, power, 1)
    SCENE_VALUE(bool, isLoop, true)
    SCENE_VALUE(float, maxRate, 0.8f)
    SCENE_VALUE(float, fadeoutTime, 1)

protected:
    void Start() override;
    void Step(float frameTime) override;

private:
    float moveTimer = 0;
    float fadeoutTimer = 0;
};

// The effect that closes the densho's light. While it plays, `Off` are hidden and `numText` show the densho
// left; its animation ends in End().
class DenshoOffEffect : public Behaviour {
    Q_OBJECT
    SCENE_LIST(SceneObject, Off)
    OPTIONAL_SCENE_REF(SceneObject, usingOff)
    SCENE_LIST(TimeRate, timeRate)
    SCENE_LIST(TextView, numText)

public:
    Q_INVOKABLE void End();

protected:
    void OnEnable() override;
};

// The light itself, which hands over to its closing effect.
class DenUseingBG : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, closeEffect)

public:
    Q_INVOKABLE void Close();
};

// For developers: shows or hides one object.
class DebugDenUseingBG : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, target)

public:
    Q_INVOKABLE void ActiveChange() { target->SetActive(!target->IsActive()); }
};

// For developers: plays a copy of a prepared effect where the effect stands.
class DebugDenshoEf : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQmlComponent, effect)
    SCENE_REF(SceneObject, place)

public:
    Q_INVOKABLE void DebugCreate();
};
