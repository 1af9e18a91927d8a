/*
 * Turns the emblem by a fixed step each frame while on, and otherwise brings its angle down to 0.
 */
#include "rewards/densho/densho_rotation.h"

#include <cmath>

void DenshoRotation::Off() {
    on = false;
    offStartRota = Angle();
    offRotaTimer = 0;
}

void DenshoRotation::Step(float frameTime) {
    if (on) return SetAngle(std::fmod(Angle() + rotaSpeed, 360.0f));
    offRotaTimer = std::min(offRotaTimer + frameTime, offRotaTime);
    // From 270 degrees with 0.5 seconds, 0.25 gives 135.
    SetAngle(offStartRota * (1 - offRotaTimer / offRotaTime));
}

REGISTER_QML_TYPE(DenshoRotation)
#include "moc_densho_rotation.cpp"
