#pragma once

#include "platform/behaviour.h"

// The hint button, which pulses when a person has been thinking for long; HintButton.qml is its look.
class HintButtonView : public Behaviour {
    Q_OBJECT
    // No hint may be asked for now.
    VIEW_PROPERTY(bool, guarded, IsGuarded, false)
    VIEW_PROPERTY(bool, sale, Sale, false)
    VIEW_PROPERTY(bool, searching, Searching, false)

public:
    static constexpr float kFirstPulse = 30;
    static constexpr float kPulseInterval = 15;

    void HintEffectPlayDelay(float delay) { hintEffectTimer = delay; }
    void HintEffectStop();

signals:
    void pulsed();
    void pulseStopped();

protected:
    void Step(float frameTime) override;

private:
    // Seconds to the next pulse; none while it is not armed.
    std::optional<float> hintEffectTimer;
};
