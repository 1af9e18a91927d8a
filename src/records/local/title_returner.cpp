/*
 * Registers Title as the handler of the back key when the behaviour starts, tied to this object.
 */
#include "records/local/title_returner.h"

#include "app/shell/escape_manager.h"
#include "app/shell/scene_changer.h"

void TitleReturner::Start() {
    EscapeManager::Add(this, [this] { Title(); });
}

void TitleReturner::Title() { SceneChanger::SceneChangeStart("Title"); }

REGISTER_QML_TYPE(TitleReturner)
#include "moc_title_returner.cpp"
