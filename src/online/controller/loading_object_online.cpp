/*
 * Counts down a delay from the server's settings in unscaled time and shows the cancel button once
 * it falls below zero.
 */
#include "online/controller/loading_object_online.h"

#include "persistence/storage/server_save.h"
#include "platform/clock.h"

void LoadingObjectOnline::OnEnable() {
    activeTimer = static_cast<float>(ServerSave::OnlineMatchingForceEscapeTime.Get());
    cancelButtonImage->SetActive(false);
}

void LoadingObjectOnline::Step(float /*frameTime*/) {
    // With the setting off, the short circuit leaves the timer untouched.
    if (ServerSave::OnlineMatchingForceEscapeUse.Get() == 1 &&
        (activeTimer -= Clock::UnscaledDeltaTime()) < 0)
        cancelButtonImage->SetActive(true);
}

REGISTER_QML_TYPE(LoadingObjectOnline)
#include "moc_loading_object_online.cpp"
