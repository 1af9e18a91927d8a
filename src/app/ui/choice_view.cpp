/*
 * Sets the value before emitting `chosen`, so listeners already read the new one.
 */
#include "app/ui/choice_view.h"

void ChoiceView::Choose(int index) {
    if (takesChoice) SetValue(index);
    emit chosen(index);
}

REGISTER_QML_TYPE(ChoiceView)
#include "moc_choice_view.cpp"
