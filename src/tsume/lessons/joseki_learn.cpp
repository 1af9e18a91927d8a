/*
 * Plays the lesson held in the static kifuData as a replay, with a page of text beside it.
 * StartStep hands the game to the replay, or goes to the set-up scene when no lesson is held.
 * OnReplayed then picks the page for the position reached and ends the play at the last turn.
 */
#include "tsume/lessons/joseki_learn.h"

#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "platform/input.h"
#include "tsume/lessons/joseki_lessons.h"

void JosekiLearn::StartStep() {
    if (!kifuData) return JosekiSetUpScene();
    if (SaveData::JosekiLearnShownLoad(kifuData->id) == 0) {
        SaveData::JosekiLearnShownRecord(kifuData->id, 1);
        (void)Preferences::Flush();  // a mark: a lost one shows the lesson as new once more
    }
    SetTitleString(kifuData->string01);
    // Split before Initialize, since OnReplayed reads the pages.
    messageStringList = kifuData->string02.split(JosekiLessons::kPageSplit);
    Initialize(*kifuData, id, kifuData->int01, kifuData->count);
}

void JosekiLearn::Step(float /*frameTime*/) {
    if (Input::PointerDown()) RestartButtonAnimation();
}

void JosekiLearn::OnReplayed() {
    ReplayController::OnReplayed();
    MessageChange();
    if (gameTurn() == lastTurnInt) KifuPlayEnd();
}

void JosekiLearn::MessageChange() {
    // Pages count from the first turn of the stretch: if that is 10, turn 12 shows page 2.
    const int nowPage = gameTurn() - firstTurnInt;
    if (nowPage >= messageStringList.size()) return;
    const QString& page = messageStringList[nowPage];
    // A marker page holds the place of a position without text, so that later pages keep their
    // turns.
    SetMessageText(page == JosekiLessons::kMarkerPage ? QString() : page);
}

void JosekiLearn::JosekiSetUpScene() { SceneChanger::SceneChangeStart("JosekiLearnSetUp"); }

REGISTER_QML_TYPE(JosekiLearn)
#include "moc_joseki_learn.cpp"
