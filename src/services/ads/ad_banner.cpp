/*
 * Starts the ad SDK and keeps the banner hidden. The SDK's callback counts the adapters that are
 * ready, and Step watches that count until the wait ends and closes the banner; from then on every
 * loaded scene closes it again.
 */
#include "services/ads/ad_banner.h"

#include "platform/log.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace {
constexpr float kAdapterWaitSeconds = 5;
}

void AdBanner::InitializeAdMob() {
    const auto countReady = [this](const MobileAdsSdk::Adapters& adapters) {
        for (const auto& [name, state] : adapters.asKeyValueRange()) {
            const bool ready = state == MobileAdsSdk::AdapterState::Ready;
            initCount += ready;
            Log::Info("Adapter: " + name + (ready ? " is initialized." : " not ready."));
        }
    };
    Log::Guarded("the ad SDK's start", [&] { MobileAdsSdk::Instance().Initialize(WhileAlive(countReady)); });
}

void AdBanner::Step(float frameTime) {
    if (isBannerInitialized) return;
    initTimer += frameTime;
    // One ready adapter is enough; with none, five seconds of added frame time end the wait.
    isBannerInitialized = initCount > 0 || initTimer >= kAdapterWaitSeconds;
    if (isBannerInitialized) Close();
}

void AdBanner::OnSceneLoaded(const QString&) {
    if (isBannerInitialized) Close();
}

REGISTER_QML_TYPE(AdBanner)

#include "moc_ad_banner.cpp"
