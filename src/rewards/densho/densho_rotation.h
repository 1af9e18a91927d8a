#pragma once

#include "platform/behaviour.h"

// The turning of the densho's emblem about its upright axis.
class DenshoRotation : public Behaviour {
    Q_OBJECT
    // Degrees a frame.
    SCENE_VALUE(float, rotaSpeed, 1)
    SCENE_VALUE(float, offRotaTime, 0.5f)
    VIEW_PROPERTY(float, angle, Angle, 0)

public:
    void On() { on = true; }
    // Turns it back the way that it came.
    void Off();

protected:
    void Step(float frameTime) override;

private:
    bool on = false;
    float offStartRota = 0;
    float offRotaTimer = 0;
};
