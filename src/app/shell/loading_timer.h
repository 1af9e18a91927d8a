#pragma once

#include "platform/behaviour.h"

// A loading overlay that hides itself when it has been shown for too long.
class LoadingTimer : public Behaviour {
    Q_OBJECT

public:
    static constexpr float LimitTime = 30;

protected:
    void OnEnable() override { activeTimer = LimitTime; }
    void Step(float frameTime) override;
    void OnApplicationPause(bool paused) override;

private:
    float activeTimer = LimitTime;
};
