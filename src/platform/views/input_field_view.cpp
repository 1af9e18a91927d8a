/*
 * Cuts typed text to the character limit and tells of it only when the stored text really changes.
 */
#include "platform/views/input_field_view.h"

void InputFieldView::Edit(const QString& typed) {
    QString kept = CharacterLimit() > 0 ? typed.left(CharacterLimit()) : typed;
    // The cut may fall inside a surrogate pair, whose first half alone is no valid character.
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
    if (kept == Text()) return;
    SetText(kept);
    emit edited(kept);
}

REGISTER_QML_TYPE(InputFieldView)
#include "moc_input_field_view.cpp"
