/*
 * Registers the type with QML, so that scenes can create it.
 */
#include "game/board/senkei_text_copy.h"

#include "platform/qml_types.h"

REGISTER_QML_TYPE(SenkeiTextCopy)
#include "moc_senkei_text_copy.cpp"
