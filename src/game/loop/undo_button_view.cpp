/*
 * Registers the undo button's view type for use from QML.
 */
#include "game/loop/undo_button_view.h"

REGISTER_QML_TYPE(UndoButtonView)
#include "moc_undo_button_view.cpp"
