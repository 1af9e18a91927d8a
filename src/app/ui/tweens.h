#pragma once

#include "platform/behaviour.h"

// Endless small motions. Each acts on its parent unless it is given a target.
namespace EZ {

// Goes back and forth; with `wait` it holds at each end.
class EZPingPong : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(float, speed, 1)
    SCENE_VALUE(bool, wait, false)
    SCENE_VALUE(float, waitTime, 0.2f)

protected:
    void Awake() override;
    bool Holds(float frameTime);
    void TurnRound();
    // Moves nowValue by `step`. The first leg starts from 0, whatever the start value is.
    void Swing(float step, float startValue, float endValue);

    bool reverse = false;
    float nowValue = 0;

private:
    float waitTimer = 0;
};

// Opacity, on a scale of 0 to 255.
class EZFlash : public EZPingPong {
    Q_OBJECT
    OPTIONAL_SCENE_REF(QQuickItem, target)
    SCENE_VALUE(float, startValue, 0)
    SCENE_VALUE(float, endValue, 255)

protected:
    void Start() override;
    void Step(float frameTime) override;
};

class EZScale : public EZPingPong {
    Q_OBJECT
    OPTIONAL_SCENE_REF(QQuickItem, target)
    SCENE_VALUE(float, startValue, 0)
    SCENE_VALUE(float, endValue, 1)

protected:
    void Start() override;
    void Step(float frameTime) override;
};

// Between two local positions.
class EZPosition : public EZPingPong {
    Q_OBJECT
    OPTIONAL_SCENE_REF(SceneObject, target)
    SCENE_VALUE(QPointF, startVec, QPointF())
    SCENE_VALUE(QPointF, endVec, QPointF(0, 10))

protected:
    void Start() override;
    void Step(float frameTime) override;
};

// A steady spin, anticlockwise for a positive `rotateVec`.
class EZRotate : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(QQuickItem, target)
    SCENE_VALUE(float, rotateVec, 1)
    SCENE_VALUE(float, speed, 1)

protected:
    void Start() override;
    void Step(float frameTime) override;
};

}  // namespace EZ
