/*
 * Counts frame time down to each pulse of the hint button, and rearms itself until the timer is
 * cleared.
 */
#include "game/loop/hint_button_view.h"

void HintButtonView::HintEffectStop() {
    hintEffectTimer.reset();
    emit pulseStopped();
}

void HintButtonView::Step(float frameTime) {
    if (!hintEffectTimer || (*hintEffectTimer -= frameTime) >= 0) return;
    hintEffectTimer = kPulseInterval;
    emit pulsed();
}

REGISTER_QML_TYPE(HintButtonView)
#include "moc_hint_button_view.cpp"
