/*
 * Turns stored settings into answers the game can use: a percentage becomes a switch drawn at
 * writing, so that later reads agree, and texts become a version check and a number with a default
 * to fall back on.
 */
#include "persistence/storage/server_save.h"

#include "platform/application_extensions.h"
#include "platform/device.h"
#include "platform/random.h"

namespace {

constexpr char kForceReconnectKey[] = "OnlineForceReconnectUseSave";
constexpr char kBannerKey[] = "MopubBannerUseSave";
constexpr char kInterstitialKey[] = "MopubInterstitialUseSave";

// With percent 30, a draw of 29 stores 1 and a draw of 30 stores 0. The key is a template
// argument, so the lambdas need no capture.
template <const char* key>
constexpr ComputedPreference<int> kDrawnSwitch{
    [] { return Preferences::GetInt(key); },
    [](const int& percent) { Preferences::SetInt(key, Random::Range(0, 100) < percent); }};

}  // namespace

constexpr ComputedPreference<int> ServerSave::MopubBannerUse = kDrawnSwitch<kBannerKey>;
constexpr ComputedPreference<int> ServerSave::MopubInterstitialUse = kDrawnSwitch<kInterstitialKey>;

void ServerSave::LoadOnlineForceReconnectUseSave() {
    OnlineForceReconnectUse = Preferences::GetInt(kForceReconnectKey, 1);
}

void ServerSave::RecordOnlineForceReconnectUseSave() {
    Preferences::SetInt(kForceReconnectKey, OnlineForceReconnectUse);
    (void)Preferences::Flush();  // a server's switch, which its settings send again
}

bool ServerSave::IsOnlineTagUse() {
    return OnlineTagUse.Get() == 1 &&
           BM::ApplicationExtensions::CompareVersion(Device::AppVersion(), OnlineTagEnableVersion.Get()) >= 0;
}

float ServerSave::GetDoublePointTime() {
    bool isNumber = false;
    // The flag tells a real 0 from a text that is no number.
    const float time = DoublePointTime.Get().toFloat(&isNumber);
    return isNumber ? time : DoublePointTime.fallback.toFloat();
}
