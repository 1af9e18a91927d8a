/*
 * Tries out a launcher and logs what happens. Presses and ad events are gathered as text, which
 * the next step puts above the log shown so far.
 */
#include "services/ads/ad_main_sample.h"

#include "app/shell/scene_changer.h"
#include "platform/log.h"
#include "services/ads/ad_views.h"

namespace {
constexpr double kDegreesPerFrame = 2;
}

void AdMainSample::Load() {
    // Set before the call, since a failure reported during it clears the flag again through
    // NoteLoadEnd().
    loading = true;
    _adLauncher->LoadAd({this});
    Note("LoadAd");
}

void AdMainSample::Show() {
    _adLauncher->ShowAd();
    Note("ShowAd");
}

void AdMainSample::Back() { SceneChanger::SceneBack(); }

void AdMainSample::Step(float) {
    if (loading) _image->SetLocalRotation(_image->LocalRotation() + kDegreesPerFrame);
    if (!_temp.isEmpty()) _log->SetText(std::exchange(_temp, {}) + '\n' + _log->Text());
}

void AdMainSample::Note(const QString& what) {
    // Asking for the view can itself draw one, if the table is loaded and none is kept.
    _temp.prepend(BM::Ad::AdViews::NameOf(_adLauncher->CurrenrtAdView()) + " : " + what + '\n');
}

void AdMainSample::NoteEvent(const QString& event) {
    Log::Info("########## " + event);
    Note(event);
}

void AdMainSample::NoteLoadEnd(const QString& event) {
    loading = false;
    NoteEvent(event);
}

REGISTER_QML_TYPE(AdMainSample)

#include "moc_ad_main_sample.cpp"
