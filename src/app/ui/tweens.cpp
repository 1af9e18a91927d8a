/*
 * Moves opacity, scale, position or rotation a little in each Step. The back-and-forth tweens
 * share one cycle: Holds counts down the pause, the end of a leg is detected, and TurnRound flips
 * the direction and refills the pause.
 */
#include "app/ui/tweens.h"

#include <cmath>

namespace {

constexpr float kSlowest = 0.001f;
constexpr float kFastest = 1000;
constexpr float kFastestSpin = 50;
constexpr float kOpaque = 255;
constexpr float kLargestScale = 9999;

// What a speed of 1 covers in a second.
constexpr float kFlashSpeedCorrect = 300;
constexpr float kUnitsPerSecond = 50;
constexpr float kDegreesPerSecond = 80;

constexpr double kArrived = 0.1;

}  // namespace

// A speed of zero or less is raised to the slowest, so the motion neither stops nor runs
// backwards.
void EZ::EZPingPong::Awake() { speed = std::clamp(speed, kSlowest, kFastest); }

// The timer starts at 0, so the first leg begins without a pause. It counts on below zero during a
// leg until TurnRound refills it.
bool EZ::EZPingPong::Holds(float frameTime) { return wait && (waitTimer -= frameTime) > 0; }

void EZ::EZPingPong::TurnRound() {
    reverse = !reverse;
    waitTimer = waitTime;
}

void EZ::EZPingPong::Swing(float step, float startValue, float endValue) {
    // min and max land exactly on the end value, which is what makes the equality test below
    // reliable. startValue must not exceed endValue, or the value jumps from one to the other.
    nowValue = reverse ? std::max(nowValue - step, startValue) : std::min(nowValue + step, endValue);
    if (nowValue == (reverse ? startValue : endValue)) TurnRound();
}

void EZ::EZFlash::Start() {
    if (!target) target = parentItem();
    for (float* value : {&startValue, &endValue}) *value = std::clamp(*value, 0.0f, kOpaque);
    target->setOpacity(0);
}

void EZ::EZFlash::Step(float frameTime) {
    if (!target || Holds(frameTime)) return;
    // At speed 1 the way from 0 to 255 takes 0.85 s.
    Swing(speed * kFlashSpeedCorrect * frameTime, startValue, endValue);
    target->setOpacity(nowValue / kOpaque);
}

void EZ::EZScale::Start() {
    if (!target) target = parentItem();
    for (float* value : {&startValue, &endValue}) *value = std::clamp(*value, -kLargestScale, kLargestScale);
    target->setScale(0);
}

void EZ::EZScale::Step(float frameTime) {
    if (!target || Holds(frameTime)) return;
    Swing(speed * frameTime, startValue, endValue);
    target->setScale(nowValue);
}

void EZ::EZPosition::Start() {
    // The cast gives null for a parent that is not a SceneObject, and Step then does nothing.
    if (!target) target = qobject_cast<SceneObject*>(parentItem());
}

void EZ::EZPosition::Step(float frameTime) {
    if (!target || Holds(frameTime)) return;
    // The line is taken before a possible TurnRound, so this frame still finishes the old leg and
    // the next one aims at the other end.
    const QLineF way(target->LocalPosition(), reverse ? startVec : endVec);
    if (way.length() <= kArrived) TurnRound();
    const double reach = speed * kUnitsPerSecond * frameTime;
    // A step that would overshoot lands on the end point, which also keeps a zero length from
    // being a divisor. With a reach of 1 and 10 to go, the target moves a tenth of the way.
    target->SetLocalPosition(way.length() <= reach ? way.p2() : way.pointAt(reach / way.length()));
}

void EZ::EZRotate::Start() {
    if (!target) target = parentItem();
    speed = std::clamp(speed, kSlowest, kFastestSpin);
}

void EZ::EZRotate::Step(float frameTime) {
    if (target)
        target->setRotation(
            std::fmod(target->rotation() - rotateVec * kDegreesPerSecond * speed * frameTime, 360));
}

REGISTER_QML_TYPE(EZ::EZPingPong)
REGISTER_QML_TYPE(EZ::EZFlash)
REGISTER_QML_TYPE(EZ::EZScale)
REGISTER_QML_TYPE(EZ::EZPosition)
REGISTER_QML_TYPE(EZ::EZRotate)
#include "moc_tweens.cpp"
