#pragma once

#include "services/ads/ad_event.h"

// The place for a full-screen ad between two stages of play. A scene holds one `AdInterstitial {}`. The game
// shows no such ads, so play goes on at once.
class AdInterstitial : public BM::Ad::AdEventBase {
    Q_OBJECT

public:
    static inline QPointer<AdInterstitial> Instance;

    // Runs `closedAction` before it returns, also on a screen without an instance.
    static void Show(const std::function<void()>& closedAction = {}) {
        if (closedAction) closedAction();
    }

protected:
    void Awake() override { Instance = this; }
};
