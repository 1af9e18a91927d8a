/*
 * Registers the dialog for a saved game's title with QML.
 */
#include "game/loop/kifu_save_view.h"

REGISTER_QML_TYPE(KifuSaveView)
#include "moc_kifu_save_view.cpp"
