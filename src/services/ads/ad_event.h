#pragma once

#include <QVariantList>

#include "platform/behaviour.h"

namespace BM::Ad {

enum class AdStatus { None, Loading, FailedToLoad, Loaded, Show };

// The network's details of an event; may be empty.
using AdArgs = QVariantList;

// What happens to an ad. A listener overrides the events that it cares for.
class IAdEvent {
public:
    virtual ~IAdEvent() = default;

    virtual void OnAdLoaded(const AdArgs&) {}
    virtual void OnAdFailedToLoad(const AdArgs&) {}
    virtual void OnAdOpening(const AdArgs&) {}
    virtual void OnAdClosed(const AdArgs&) {}
    virtual void OnAdLeavingApplication(const AdArgs&) {}
    virtual void OnAdRewarded(const AdArgs&) {}
};

// A listener that stands in a scene.
class AdEventBase : public Behaviour, public IAdEvent {
    Q_OBJECT
};

// Weak, since the views outlive the screens that listen to them.
using AdListeners = QList<QPointer<AdEventBase>>;

// Hands every event on to its listeners.
template <typename Base>
class AdRelay : public Base {
public:
    void OnAdLoaded(const AdArgs& args) override { ExecuteEvent(&IAdEvent::OnAdLoaded, args); }
    void OnAdFailedToLoad(const AdArgs& args) override { ExecuteEvent(&IAdEvent::OnAdFailedToLoad, args); }
    void OnAdOpening(const AdArgs& args) override { ExecuteEvent(&IAdEvent::OnAdOpening, args); }
    void OnAdClosed(const AdArgs& args) override { ExecuteEvent(&IAdEvent::OnAdClosed, args); }
    void OnAdLeavingApplication(const AdArgs& args) override {
        ExecuteEvent(&IAdEvent::OnAdLeavingApplication, args);
    }
    void OnAdRewarded(const AdArgs& args) override { ExecuteEvent(&IAdEvent::OnAdRewarded, args); }

protected:
    AdListeners iAdEventList;

private:
    // From the last listener to the first, over a copy: a listener may load anew and so replace the list.
    void ExecuteEvent(void (IAdEvent::*event)(const AdArgs&), const AdArgs& args) {
        iAdEventList.removeAll(nullptr);
        const AdListeners listeners = iAdEventList;
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
            try {
                if (*listener) (listener->data()->*event)(args);
            } catch (...) {
                // One listener's trouble must not keep the event from the others.
            }
        }
    }
};

}  // namespace BM::Ad
