/*
 * Puts the loaded lesson and its id into JosekiLearn's static members, where they outlast the
 * change of scene. KifuPlayGo does nothing while no lesson is held.
 */
#include "tsume/lessons/joseki_learn_set_up_manager.h"

#include "app/shell/scene_changer.h"
#include "tsume/lessons/joseki_learn.h"

void JosekiLearnSetUpManager::LoadSuccess(const KifuData& data) {
    JosekiLearn::kifuData = data;
    JosekiLearn::id = id;
    ShowLoaded();
}

void JosekiLearnSetUpManager::KifuPlayGo() {
    if (JosekiLearn::kifuData) SceneChanger::SceneChangeStart("JosekiLearn");
}

REGISTER_QML_TYPE(JosekiLearnSetUpManager)
#include "moc_joseki_learn_set_up_manager.cpp"
