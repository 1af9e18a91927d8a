#pragma once

#include "platform/views/button_view.h"

// A switch, or with a `group` one of several choices of which a tap turns the others off.
class ToggleView : public ButtonView {
    Q_OBJECT
    VIEW_PROPERTY(bool, isOn, IsOn, false)
    // An item that holds all the choices, at any depth.
    OPTIONAL_SCENE_REF(QQuickItem, group)

public:
    ToggleView();

signals:
    // The player changed it; isOnChanged also tells of changes by code.
    void toggled(bool on);

protected:
    void OnPointerClick() override;

private:
    void TurnOthersOff(QQuickItem* within);
};
