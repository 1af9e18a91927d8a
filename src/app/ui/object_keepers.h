#pragma once

#include "platform/behaviour.h"

// Hides itself `timer` seconds after each showing.
class TimerActiveFalseObject : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(float, timer, 1)

protected:
    void OnEnable() override { nowTimer = timer; }
    void Step(float frameTime) override;

private:
    float nowTimer = 0;
};

// Destroys itself `destroyTime` seconds after its start.
class DestroyObject : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(float, destroyTime, 0)

protected:
    void Start() override;
};

// Destroys itself once it has strayed from its parent's centre. The limits count only with `setFlg`.
class DestroyObjectDistance : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(float, limitX, kUsualLimits.x())
    SCENE_VALUE(float, limitY, kUsualLimits.y())
    SCENE_VALUE(bool, setFlg, false)

protected:
    void Step(float frameTime) override;

private:
    static constexpr QVector2D kUsualLimits{250, 450};
};

// Stays at the world position `vecKeep`, by default the one at which it starts, however its parents move.
class KeepWorldPosition : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(QPointF, vecKeep, QPointF())

protected:
    void Start() override;
    void LateStep(float /*frameTime*/) override { SetWorldPosition(vecKeep); }
};

// Outlives its scene; for the root of a resource.
class DontDestroyObject : public Behaviour {
    Q_OBJECT

protected:
    void Awake() override;
};

// Logs its distance from `targetObject` in each frame.
class DebugTwoDistance : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(SceneObject, targetObject)

protected:
    void Step(float frameTime) override;
};
