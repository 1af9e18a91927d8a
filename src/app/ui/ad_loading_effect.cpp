/*
 * Counts unscaled time down and turns the picture by `angle` each time it runs out.
 */
#include "app/ui/ad_loading_effect.h"

#include "platform/clock.h"

namespace {
constexpr float kSecondsPerStep = 0.05f;
}

void AdLoadingEffect::Step(float) {
    rotateTimer -= Clock::UnscaledDeltaTime();
    if (rotateTimer >= 0) return;
    // Overshoot is dropped, so a long frame still turns one step.
    rotateTimer = kSecondsPerStep;
    loadingImage->SetLocalRotation(std::fmod(loadingImage->LocalRotation() + angle, 360));
}

REGISTER_QML_TYPE(AdLoadingEffect)

#include "moc_ad_loading_effect.cpp"
