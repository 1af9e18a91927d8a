/*
 * Counts 30 seconds down by frame time and deactivates the overlay below zero; each enabling
 * restarts the count.
 */
#include "app/shell/loading_timer.h"

#include "platform/clock.h"
#include "platform/log.h"

void LoadingTimer::Step(float frameTime) {
    if ((activeTimer -= frameTime) < 0) SetActive(false);
}

void LoadingTimer::OnApplicationPause(bool paused) {
    if (!paused) Log::Info(QString("LoadingTimer deltaTime: %1").arg(Clock::DeltaTime()));
}

REGISTER_QML_TYPE(LoadingTimer)
#include "moc_loading_timer.cpp"
