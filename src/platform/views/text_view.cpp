/*
 * Gives QML access to the conversion of markup into styled text.
 */
#include "platform/views/text_view.h"

#include "platform/string_extensions.h"

QString TextView::StyledText(const QString& markup) { return StringExtensions::MarkupToStyledText(markup); }

REGISTER_QML_TYPE(TextView)
#include "moc_text_view.cpp"
