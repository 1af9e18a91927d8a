/*
 * Creates the run-long objects if there are none yet, then holds the splash while the title
 * preloads and the server connection finishes.
 */
#include "screens/start/boot.h"

#include "app/shell/main_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scenes.h"

namespace {
constexpr double kSplashSeconds = 0.4;
constexpr float kServerPatience = 10;
}  // namespace

void Main::CreateRunLongObjects() {
    if (!MainManager::Instance) BM::SceneObjectExtensions::CreateFromResources("RunLongObjects");
}

Routine Main::Boot() {
    Scenes::Instance().Preload("Title");
    co_await Seconds(kSplashSeconds);
    // The budget falls by each frame's time: at 0.02 s a frame, 10 s lasts about 500 frames.
    // Running out only ends the wait, and the title still loads.
    for (float budget = kServerPatience; !MainManager::ConnectEnd; co_await NextFrame()) {
        if ((budget -= Clock::DeltaTime()) < 0) {
            Log::Error("MainManagerの通信: TimeOut");
            break;
        }
        Log::Info("待機");
    }
    Scenes::Instance().Load("Title");
}

REGISTER_QML_TYPE(Main)
#include "moc_boot.cpp"
