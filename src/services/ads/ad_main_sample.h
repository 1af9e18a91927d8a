/*
 * Declares a test screen that is both the target of its buttons and a listener to the launcher
 * they drive, with a small text buffer between the events and the visible log.
 */
#pragma once

#include "platform/views/text_view.h"
#include "services/ads/ad_launcher.h"

// The developers' screen for trying a launcher by hand; it lists what happens, the newest on top.
class AdMainSample : public BM::Ad::AdEventBase {
    Q_OBJECT
    SCENE_REF(BM::Ad::AdLauncher, _adLauncher)
    // Turns while an ad is loading.
    SCENE_REF(SceneObject, _image)
    SCENE_REF(TextView, _log)

public:
    Q_INVOKABLE void Load();
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Back();
    Q_INVOKABLE void SwitchActive(SceneObject* object) { object->SetActive(!object->IsActive()); }

    // Loaded and failed both end a load, so these two also stop the turning image; the events
    // below are only logged.
    void OnAdLoaded(const BM::Ad::AdArgs&) override { NoteLoadEnd("OnAdLoaded"); }
    void OnAdFailedToLoad(const BM::Ad::AdArgs&) override { NoteLoadEnd("OnAdFailedToLoad"); }
    void OnAdOpening(const BM::Ad::AdArgs&) override { NoteEvent("OnAdOpening"); }
    void OnAdClosed(const BM::Ad::AdArgs&) override { NoteEvent("OnAdClosed"); }
    void OnAdLeavingApplication(const BM::Ad::AdArgs&) override { NoteEvent("OnAdLeavingApplication"); }
    void OnAdRewarded(const BM::Ad::AdArgs&) override { NoteEvent("OnAdRewarded"); }

protected:
    void Step(float frameTime) override;

private:
    void Note(const QString& what);
    void NoteEvent(const QString& event);
    void NoteLoadEnd(const QString& event);

    // True from Load() until a loaded or failed event arrives.
    bool loading = false;
    // Notes since the last step, newest first; Step() empties it into the view.
    QString _temp;
};
