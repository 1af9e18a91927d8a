/*
 * Turns mouse events into press, release and click. `held` marks a press taken while the button
 * was interactable, and down follows whether the pointer is still inside. Losing the grab releases
 * the button without a click.
 */
#include "platform/views/button_view.h"

#include "platform/input.h"
#include "platform/log.h"

namespace {
constexpr QColor kPressedTint{200, 200, 200};
constexpr QColor kDisabledTint{200, 200, 200, 128};
}  // namespace

ButtonView::ButtonView() { SetBlocksTaps(true); }

QColor ButtonView::StateTint() const {
    if (!Interactable()) return kDisabledTint;
    return Down() ? kPressedTint : QColor(Qt::white);
}

void ButtonView::OnPointerDown() {
    SetDown(true);
    emit pressed();
}

void ButtonView::OnPointerUp() {
    SetDown(false);
    emit released();
}

void ButtonView::OnPointerClick() {
    if (!silent) emit Input::Instance().buttonClicked();
    const auto handler = onClick;  // the scene's handler may replace it
    emit clicked();
    if (handler) Log::Guarded("a button's handler", handler);
}

void ButtonView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    held = Interactable();
    if (held) OnPointerDown();
}

void ButtonView::mouseMoveEvent(QMouseEvent* event) { SetDown(held && contains(event->position())); }

void ButtonView::mouseReleaseEvent(QMouseEvent* event) {
    // Clearing `held` first keeps a later loss of the grab from releasing twice; a press refused
    // while disabled ends here.
    if (!std::exchange(held, false)) return;
    OnPointerUp();
    // Asked again, because a handler of the release may have disabled the button.
    if (Interactable() && contains(event->position())) OnPointerClick();
}

void ButtonView::mouseUngrabEvent() {
    if (std::exchange(held, false)) OnPointerUp();
}

REGISTER_QML_TYPE(ButtonView)
#include "moc_button_view.cpp"
