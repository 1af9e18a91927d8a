/*
 * Small behaviours that drive, swap or react to animations. Those with a Step poll their animator
 * or timer in each frame; the others wait for a tap or an animation's event. An animator without a
 * controller counts as having nothing to play, so it neither hides its object nor blocks a tap.
 */
#include "app/ui/animation_helpers.h"

#include "platform/scenes.h"

namespace {
constexpr double kAtRest = 0.99;
}

void AlphaGradation::Step(float frameTime) {
    // Capping at `time` makes the sweep reach exactly 1 before it starts over.
    timer = std::min(timer + frameTime, time);
    image->setProperty("_AlphaMaxPos", timer / time);
    if (timer >= time) timer = 0;
}

void AnimationActiveFalseToObject::Step(float /*frameTime*/) {
    if (anim->Controller() && anim->NormalizedTime() >= 1) SetActive(false);
}

void AnimationChangeButton::OnClick() {
    // A tap while a clip is at or below 0.99 of its length is ignored and does not advance
    // `count`.
    if (animator->Controller() && animator->NormalizedTime() <= kAtRest) return;
    animator->SetController((count == 0 ? anim1 : anim2)->Controller());
    count = 1 - count;
}

void AnimationMotionObject::Tap() {
    using enum ActionType;
    const bool everyTap = actionType == TapSecondMany || actionType == TapSecondManyLoop;
    // With TapSecond or TapSecondLoop the second tap finds `tapCount` at 1 and ends here.
    if (actionType == None || (tapCount > 0 && !everyTap)) return;
    ++tapCount;
    firstAnime->SetController(secondAnime);
    if (actionType == TapSecond || actionType == TapSecondMany) loopType = LoopType::None;
}

void AnimationMotionObject::Step(float /*frameTime*/) {
    firstAnime->speed = animationSpeed;
    // With `loopPositon` 0.5 the clip starts over halfway and its second half is not reached.
    if (loopType == LoopType::Loop && firstAnime->NormalizedTime() >= loopPositon) firstAnime->Restart();
}

void AnimetionActive::SetActiveOn() {
    if (gameObj) gameObj->SetActive(true);
}

void AnimetionActive::SetActiveOff() {
    if (gameObj) gameObj->SetActive(false);
}

void AnimetionDestroy::AnimDestroy() { Scenes::Destroy(gameObj); }

REGISTER_QML_TYPE(AlphaGradation)
REGISTER_QML_TYPE(AppearBrush)
REGISTER_QML_TYPE(AnimationActiveFalseToObject)
REGISTER_QML_TYPE(AnimationChangeButton)
REGISTER_QML_TYPE(AnimationMotionObject)
REGISTER_QML_TYPE(AnimationEventCaller)
REGISTER_QML_TYPE(AnimetionActive)
REGISTER_QML_TYPE(AnimetionDestroy)
REGISTER_QML_TYPE(ParticleSortingLayer)
#include "moc_animation_helpers.cpp"
