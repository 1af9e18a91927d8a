/*
 * Builds a problem from a loaded game and two typed numbers, and opens it in the problem scene.
 * The numbers are taken when loading begins, so later edits of the fields count only after another
 * load.
 */
#include "tsume/select/tumeshogi_set_up_manager.h"

#include "app/shell/scene_changer.h"
#include "tsume/runs/problem_context.h"

void TumeshogiSetUpManager::LoadTumeshogiData() {
    // Text that is no number gives 0 here.
    tumeshogiData.startTurn = turnField->Text().toInt();
    tumeshogiData.te_num = teNumField->Text().toInt();
    LoadData(idInputField->Text().toInt(), [this](const KifuData& data) { LoadTumeshogiSuccess(data); });
}

void TumeshogiSetUpManager::LoadTumeshogiSuccess(const KifuData& data) {
    tumeshogiData.id = id;
    ProblemContext::kifuData = data;
    ProblemContext::tumeshogiData = tumeshogiData;
    ShowLoaded();
}

void TumeshogiSetUpManager::TumeshogiGo() {
    if (!ProblemContext::kifuData) return;
    ProblemContext::Tutorial = false;
    SceneChanger::SceneChangeStart(ProblemContext::kScene);
}

REGISTER_QML_TYPE(TumeshogiSetUpManager)
#include "moc_tumeshogi_set_up_manager.cpp"
