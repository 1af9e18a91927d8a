#pragma once

#include "platform/views/button_view.h"

// A choice from a list that opens on a tap; Dropdown.qml gives it its look.
class DropdownView : public ButtonView {
    Q_OBJECT
    VIEW_PROPERTY(QStringList, options, Options, QStringList())
    // The index of the chosen option.
    VIEW_PROPERTY(int, value, Value, 0)
    VIEW_PROPERTY(bool, expanded, Expanded, false)

public:
    Q_INVOKABLE void Choose(int index);

signals:
    // The player chose another option; valueChanged also tells of changes by code.
    void chosen(int index);

protected:
    void OnPointerClick() override;
    void OnDisable() override { SetExpanded(false); }
};
