/*
 * A tap opens the list if it has options; a choice closes it and is announced only when it changes
 * the value.
 */
#include "platform/views/dropdown_view.h"

void DropdownView::Choose(int index) {
    SetExpanded(false);
    if (index == Value()) return;
    SetValue(index);
    emit chosen(index);
}

void DropdownView::OnPointerClick() {
    SetExpanded(!Options().isEmpty());
    ButtonView::OnPointerClick();
}

REGISTER_QML_TYPE(DropdownView)
#include "moc_dropdown_view.cpp"
