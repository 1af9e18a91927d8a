#pragma once

#include "services/ads/ad_launcher.h"

// Trades one rewarded video for one benefit. A scene that offers videos holds one
//     RewardedVideo { spot: AdReward.Game }
// and its controller calls AdReward::Instance->RewardStart(...).
class AdReward : public BM::Ad::AdEventBase {
    Q_OBJECT
    SCENE_REF(BM::Ad::AdLauncher, adLauncher)

public:
    // The video spots of the placement table.
    enum Spot { Game = 1, Review, OnlineReview, Fortune };
    Q_ENUM(Spot)

    // The controller of the current screen; none on a screen without videos.
    static inline QPointer<AdReward> Instance;

    // `rewardAction` runs once, and only when the network reports the reward. It replaces an action that is
    // still pending, and is dropped with the screen.
    void RewardStart(std::function<void()> rewardAction);
    void Load();
    void Show() { adLauncher->ShowAd(); }
    void RewardActionCheck();

    // Events are only noted here; the next step acts on them.
    void OnAdLoaded(const BM::Ad::AdArgs&) override { adLoaded = true; }
    void OnAdFailedToLoad(const BM::Ad::AdArgs&) override { adFailed = true; }
    void OnAdClosed(const BM::Ad::AdArgs&) override { adClosed = true; }
    void OnAdRewarded(const BM::Ad::AdArgs&) override { adRewarded = true; }

protected:
    void Awake() override { Instance = this; }
    void Start() override { adLauncher->LoadAd(); }
    void Step(float frameTime) override;
    void OnDestroy() override;

private:
    static constexpr float kOverlayGuardSeconds = 15;

    bool showStart = false;
    bool adLoaded = false;
    bool adFailed = false;
    bool adClosed = false;
    bool adRewarded = false;
    std::function<void()> adRewardAction;
    bool loadStarted = false;
    float loadEndTimer = kOverlayGuardSeconds;
};
