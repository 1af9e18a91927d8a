/*
 * Flips on a click. In a group, turning a toggle on, by tap or by code, turns the others off
 * through isOnChanged.
 */
#include "platform/views/toggle_view.h"

ToggleView::ToggleView() {
    connect(this, &ToggleView::isOnChanged, this, [this] {
        if (IsOn() && group) TurnOthersOff(group);
    });
}

void ToggleView::OnPointerClick() {
    // In a group, tapping the choice that is already on leaves it on and emits no toggled.
    if (!group || !IsOn()) {
        SetIsOn(!IsOn());
        emit toggled(IsOn());
    }
    ButtonView::OnPointerClick();
}

void ToggleView::TurnOthersOff(QQuickItem* within) {
    for (QQuickItem* child : within->childItems()) {
        auto* other = qobject_cast<ToggleView*>(child);
        // The search goes down through other items but not into a toggle.
        if (!other) TurnOthersOff(child);
        if (other && other != this && other->group == group) other->SetIsOn(false);
    }
}

REGISTER_QML_TYPE(ToggleView)
#include "moc_toggle_view.cpp"
