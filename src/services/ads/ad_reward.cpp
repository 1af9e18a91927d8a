/*
 * Plays a rewarded video and runs the caller's action once the reward is reported. A request puts
 * up the waiting overlay; the flags that the events set are worked off in Step(), which shows the
 * ad, loads the next after a close and pays the reward.
 */
#include "services/ads/ad_reward.h"

#include "app/shell/main_manager.h"

void AdReward::RewardStart(std::function<void()> rewardAction) {
    showStart = true;
    adRewardAction = std::move(rewardAction);
    Load();
}

void AdReward::Load() {
    using BM::Ad::AdStatus;
    loadStarted = true;
    loadEndTimer = kOverlayGuardSeconds;
    MainManager::ShowLoading(true);
    const BM::Ad::AdViewBase* view = adLauncher->CurrenrtAdView();
    const AdStatus status = view ? view->AdStatus() : AdStatus::None;
    // An ad loaded ahead is not fetched again: its adLoaded flag is still set, so the next step
    // shows it.
    const bool served = status == AdStatus::Loading || status == AdStatus::Loaded;
    if (!served) adLauncher->LoadAd();
}

void AdReward::RewardActionCheck() {
    // Emptied before it runs, so the action may itself request another reward.
    if (const auto action = std::exchange(adRewardAction, {})) action();
}

void AdReward::Step(float frameTime) {
    if (adLoaded && showStart) {
        adLoaded = showStart = false;
        Show();
    }
    if (std::exchange(adFailed, false)) MainManager::ShowLoading(false);
    if (std::exchange(adClosed, false)) {
        MainManager::ShowLoading(false);
        adLauncher->LoadAd();
    }
    if (std::exchange(adRewarded, false)) {
        RewardActionCheck();
        MainManager::ShowLoading(false);
    }
    if (loadStarted && (loadEndTimer -= frameTime) < 0) {
        MainManager::ShowLoading(false);
        loadStarted = false;
    }
}

// The overlay outlives the screen, and the guard does not.
void AdReward::OnDestroy() {
    if (loadStarted) MainManager::ShowLoading(false);
}

REGISTER_QML_TYPE(AdReward)

#include "moc_ad_reward.cpp"
