/*
 * Animates the opacity of one cover image that lies over the scene. FadeIn and FadeOut differ only
 * in their end values; StartFade replaces the running routine, and FadeUpdate steps the opacity by
 * frame time and then calls back.
 */
#include "app/shell/screen_fade_manager.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scenes.h"

namespace {
constexpr double kAboveEverything = 1e6;
}

ScreenFadeManager& ScreenFadeManager::Instance() {
    // The pointer turns null when the object goes with its scene, so the next use makes a new one.
    if (!mInstance) {
        Log::Info("Create Singleton Instance.");
        mInstance = Scenes::Create<ScreenFadeManager>("ScreenFadeManager");
    }
    return *mInstance;
}

void ScreenFadeManager::Awake() {
    setZ(kAboveEverything);
    cover = Scenes::Create<ImageView>("fade", this);
    cover->setSize(Camera::kCanvasSize);
    cover->SetSprite("solid");
    cover->setOpacity(0);
}

void ScreenFadeManager::FadeIn(float time, QColor color, OnComplete callBack) {
    StartFade(time, color, 1, 0, std::move(callBack));
}

void ScreenFadeManager::FadeOut(float time, QColor color, OnComplete callBack) {
    StartFade(time, color, 0, 1, std::move(callBack));
}

void ScreenFadeManager::StartFade(float time, QColor color, double from, double to, OnComplete callBack) {
    sequence.Stop();
    cover->SetColor(color);
    sequence = Run(FadeUpdate(time, from, to, std::move(callBack)));
}

Routine ScreenFadeManager::FadeUpdate(float time, double from, double to, OnComplete callBack) {
    for (float elapsed = 0; elapsed < time; co_await NextFrame()) {
        elapsed += Clock::DeltaTime();
        // With a time of 0.5 and frames of 0.125, a fade-out gives 0.25, 0.5, 0.75 and 1.
        cover->setOpacity(std::lerp(from, to, std::min(elapsed / time, 1.0f)));
    }
    // Needed when the time is 0 or less: the loop is then skipped, and its division with it.
    cover->setOpacity(to);
    if (callBack) callBack();
}

#include "moc_screen_fade_manager.cpp"
