/*
 * Feeds timed values to pictures frame by frame and switches scene objects on and off around the
 * densho's light. The drivers here keep their own timers and write them as ratios, which the
 * pictures read as properties. Closing the light activates an effect, whose enabling and End()
 * hide and restore the objects around it.
 */
#include "rewards/densho/densho_effects.h"

#include <cmath>

#include "persistence/storage/save_data.h"
#include "platform/scenes.h"

void TimeRate::Step(float frameTime) {
    // A `time` of 0 also returns here, before the division below.
    if (timer >= time) return;
    timer = std::min(timer + frameTime, time);
    image->setProperty("_TimeRate", timer / time);
}

void DensyouBG::Start() { spriteRenderer->setProperty("_MaxRate", maxRate); }

void DensyouBG::Step(float frameTime) {
    if (moveTimer < moveTime) {
        moveTimer = std::min(moveTimer + frameTime, moveTime);
        spriteRenderer->setProperty("_Rate", std::pow(moveTimer / moveTime * maxRate, power));
        // Looping restarts the rise, so the fade below is reached only without it.
        if (isLoop && moveTimer >= moveTime) moveTimer = 0;
        return;
    }
    fadeoutTimer = std::min(fadeoutTimer + frameTime, fadeoutTime);
    spriteRenderer->setProperty("_Rate", maxRate);
    spriteRenderer->setProperty("_FadeOutRate", fadeoutTimer / fadeoutTime);
}

void DenshoOffEffect::OnEnable() {
    for (SceneObject* object : Off) object->SetActive(false);
    for (TimeRate* driver : timeRate) driver->Reset();
    for (TextView* text : numText) text->SetText('x' + QString::number(SaveData::Densho.Get()));
}

void DenshoOffEffect::End() {
    SetActive(false);
    for (SceneObject* object : Off) {
        if (object) object->SetActive(true);
    }
    if (usingOff) usingOff->SetActive(false);
}

void DenUseingBG::Close() {
    closeEffect->SetActive(true);
    SetActive(false);
}

void DebugDenshoEf::DebugCreate() {
    // Made under the same parent, so that the copied position and scale mean the same for both.
    auto* copy = Scenes::Instantiate<SceneObject>(effect, place->parentItem());
    copy->setPosition(place->position());
    copy->setScale(place->scale());
    copy->SetActive(true);
}

REGISTER_QML_TYPE(TimeRate)
REGISTER_QML_TYPE(DensyouBG)
REGISTER_QML_TYPE(DenshoOffEffect)
REGISTER_QML_TYPE(DenUseingBG)
REGISTER_QML_TYPE(DebugDenUseingBG)
REGISTER_QML_TYPE(DebugDenshoEf)
#include "moc_densho_effects.cpp"
