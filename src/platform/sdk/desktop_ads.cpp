/*
 * Plays the part of the ad networks with sheets and timers. A load is answered after a delay,
 * according to the "adsFill" setting, and a successful one makes the ad ready to show. Showing
 * opens a sheet, whose countdown and closing lead to the reward and closing signals; the mediation
 * class passes these on to the channel of the ad's format under its unit id.
 */
#include "platform/sdk/desktop_ads.h"

#include "platform/scenes.h"
#include "platform/sdk/desktop_support.h"

namespace {

constexpr int kNoFill = 204;
constexpr double kLoadSeconds = 0.3;
// Some views ask again at once and without limit, so a failure must not come quickly.
constexpr double kFailureSeconds = 3;

}  // namespace

TestAd::~TestAd() { Scenes::Destroy(sheet); }

// A call during a load is ignored, as the answer to come serves both. Whether it fills is settled
// now, so changing the setting meanwhile has no effect, and an empty unit id never fills.
void TestAd::Load(const AdRequest& request) {
    if (std::exchange(loading, true)) return;
    const bool fills = Desktop::Setting("adsFill").toBool() && !request.unitId.isEmpty();
    const auto answer = [self = QPointer(this), fills] {
        if (!self) return;
        // The state is updated before the signal, so a handler may show the ad or load again at
        // once.
        self->loading = false;
        self->ready = fills;
        fills ? emit self->loaded() : emit self->failedToLoad(kNoFill);
    };
    Desktop::Later(answer, fills ? kLoadSeconds : kFailureSeconds);
}

void TestAd::Show() {
    if (!ready || sheet) return;
    // A banner stays ready, so it can be shown again after Hide without another load; the other
    // formats use up their load below.
    if (format == AdFormat::Banner) {
        sheet = SystemSheet::Open("Test Banner", {{"atTop", position == BannerPosition::Top}}, {});
        return;
    }
    ready = watched = false;
    const int seconds = format == AdFormat::Rewarded ? Desktop::Setting("videoSeconds").toInt() : 0;
    sheet = SystemSheet::Open("Test Ad", {{"seconds", seconds}}, [self = QPointer(this)](const QString&) {
        if (self) self->Finish();
    });
    sheet->Run(Play());
}

// Forgets the sheet at once, so that Show can open another before this one is deleted.
void TestAd::Hide() { Scenes::Destroy(std::exchange(sheet, nullptr)); }

// Show must have set `sheet` before this starts. With 3 seconds, secondsLeft goes 2, 1, 0 and the
// ad then counts as watched; with 0 it does so after the first frame.
Routine TestAd::Play() {
    const QPointer self(this);
    SystemSheet* card = sheet;
    co_await NextFrame();
    if (self) emit opening();
    for (int left = card->property("seconds").toInt(); left > 0; card->setProperty("secondsLeft", --left)) {
        co_await UnscaledSeconds(1);
    }
    if (self) watched = true;
}

void TestAd::Finish() {
    // The reward comes before the closing, and a video closed during its countdown only reports
    // that it closed.
    if (watched && format == AdFormat::Rewarded) emit rewarded({"test", 1});
    emit closed();
}

void DesktopMobileAds::Initialize(std::function<void(const Adapters&)> done) {
    Desktop::Later([done] { done({{"TestAds", AdapterState::Ready}}); });
}

void DesktopMobileAds::OpenMediationDebugger() {
    SystemSheet::Open("TestAdapters", {}, [](const QString&) {});
}

void DesktopAdMediation::InitializeSdk() {
    if (!hasKey) return;
    Desktop::Later([this] {
        // Several calls may each have an answer on the way; the first one sets `started` and the
        // rest stay silent.
        if (!std::exchange(started, true)) emit initialized();
    });
}

void DesktopAdMediation::LoadAt(AdFormat format, const QString& unitId, BannerPosition position) {
    // A known unit id keeps its first format and position, and is connected only once, so that its
    // events do not arrive twice.
    const auto [entry, isNew] = ads.try_emplace(unitId, format, position);
    TestAd* ad = &entry->second;
    if (isNew) {
        AdChannel* events = &Events(format);
        connect(ad, &SdkAd::loaded, events, [=] { emit events->loaded(unitId); });
        connect(ad, &SdkAd::failedToLoad, events, [=](int code) { emit events->failedToLoad(unitId, code); });
        connect(ad, &SdkAd::opening, events, [=] { emit events->displayed(unitId); });
        connect(ad, &SdkAd::closed, events, [=] { emit events->hidden(unitId); });
        connect(ad, &SdkAd::rewarded, events,
                [=](const AdPrize& prize) { emit events->rewardReceived(unitId, prize); });
    }
    ad->Load({unitId, {}});
}

bool DesktopAdMediation::IsReady(const QString& unitId) const {
    return ads.contains(unitId) && ads.at(unitId).IsReady();
}

void DesktopAdMediation::Show(const QString& unitId) {
    if (ads.contains(unitId)) ads.at(unitId).Show();
}

void DesktopAdMediation::HideBanner(const QString& unitId) {
    if (ads.contains(unitId)) ads.at(unitId).Hide();
}
