#pragma once

#include "platform/behaviour.h"

// Turns a picture in steps, by real time, so that it also turns while the game's time stands still.
class AdLoadingEffect : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, loadingImage)
    // Degrees a step, anticlockwise.
    SCENE_VALUE(float, angle, 30)

protected:
    void Step(float frameTime) override;

private:
    float rotateTimer = 0;
};
