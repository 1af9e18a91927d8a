#pragma once

#include "platform/behaviour.h"

// The cover of matching. It offers a way out once the server's delay has passed.
class LoadingObjectOnline : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, cancelButtonImage)

protected:
    void OnEnable() override;
    void Step(float frameTime) override;

private:
    float activeTimer = 0;
};
