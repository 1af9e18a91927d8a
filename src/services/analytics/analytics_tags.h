#pragma once

#include "platform/behaviour.h"
#include "services/analytics/google_analytics.h"

namespace BM {

// Sends a screen view each time it appears.
class GoogleAnalyticsScreen : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(QString, title, "Title")
    SCENE_VALUE(bool, _onEnable, true)

protected:
    void OnEnable() override {
        if (_onEnable) GoogleAnalytics::LogScreen(title);
    }
};

// Sends an event for a button, or each time it appears.
class GoogleAnalyticsEvent : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(QString, _eventName, "Click")
    SCENE_VALUE(QString, _description, QString())
    SCENE_VALUE(bool, _onEnable, false)

public:
    Q_INVOKABLE void OnClick() { GoogleAnalytics::LogEvent(_eventName, _description); }

protected:
    void OnEnable() override {
        if (_onEnable) OnClick();
    }
};

}  // namespace BM
