/*
 * Variants of ButtonView that change when a press counts. Each passes pointer events on to the
 * base class and keeps its own record of the press, which Step or the next press then evaluates.
 */
#include "app/ui/button_kinds.h"

#include "platform/input.h"

namespace {

constexpr float kLongPressDelay = 0.5f;

double PointerDistanceFrom(QPointF point) { return QLineF(point, Input::PointerPosition()).length(); }

}  // namespace

void ButtonExtention::OnPointerDown() {
    ButtonView::OnPointerDown();
    isPressing = true;
    firstLongPressIntervalSeconds = kLongPressDelay;
}

void ButtonExtention::OnPointerUp() {
    ButtonView::OnPointerUp();
    pressingSeconds = 0;
    // A listener may clear this flag to stop the repeats; the release restores it for the next
    // press.
    isEnabledLongPress = true;
    isPressing = false;
}

void ButtonExtention::Step(float frameTime) {
    firstLongPressIntervalSeconds -= frameTime;
    // After the 0.5 s delay the interval must still fill, so with 0.1 s the first longPress comes
    // after roughly 0.6 s.
    if (firstLongPressIntervalSeconds > 0 || !isPressing || !isEnabledLongPress) return;
    pressingSeconds += frameTime;
    if (pressingSeconds < longPressIntervalSeconds) return;
    pressingSeconds = 0;
    emit longPress();
}

void ButtonRectSet::OnPointerDown() {
    ButtonView::OnPointerDown();
    isPressing = true;
    mousePos = Input::PointerPosition();
}

void ButtonRectSet::Step(float /*frameTime*/) {
    // PointerUp is tested first, so the press is forgotten only on release, be it near or far. The
    // base click is called by name because this class's own OnPointerClick is empty.
    if (Input::PointerUp() && std::exchange(isPressing, false) && PointerDistanceFrom(mousePos) < rangeSize) {
        ButtonView::OnPointerClick();
    }
}

void UIButtonCustom::OnPointerDown() {
    ButtonView::OnPointerDown();
    // Each release arms one press, and a press that is too far away uses it up as well. No time
    // limit applies, and three taps on one spot run `action` twice.
    if (std::exchange(downFlg, false) && PointerDistanceFrom(startPosition) <= MAX_DISTANCE && action)
        action();
}

void UIButtonCustom::OnPointerUp() {
    ButtonView::OnPointerUp();
    startPosition = Input::PointerPosition();
    downFlg = true;
}

REGISTER_QML_TYPE(ButtonExtention)
REGISTER_QML_TYPE(ButtonRectSet)
REGISTER_QML_TYPE(UIIgnoreHit)
REGISTER_QML_TYPE(UIButtonCustom)
#include "moc_button_kinds.cpp"
