/*
 * Walks through numbered texts looked up as tutorial.stage.index, and moves a marker between them.
 * An empty text ends a stage: the dialog closes and hands control to finishAction, while the stage
 * number and the tap count carry on to the next Open.
 */
#include "tsume/play/tutorial_text_dialog.h"

#include "app/l10n/localization.h"
#include "platform/log.h"

namespace {

// The taps that hand the person the first and the second move.
constexpr int kFirstMoveTap = 4;
constexpr int kSecondMoveTap = 7;

}  // namespace

QString TutorialTextDialog::TextOf(int index) const {
    return Localization::GetText(QString("tutorial.%1.%2").arg(stage).arg(index));
}

void TutorialTextDialog::Open() {
    SetMainText(TextOf(state_index));
    SetActive(true);
}

void TutorialTextDialog::NextStage() {
    if (!TextOf(state_index + 1).isEmpty()) {
        SetMainText(TextOf(++state_index));
    } else {
        ++stage;
        state_index = 0;
        Close();
        // Emptied before it runs, so the action can set the next stage's finishAction without
        // losing it.
        if (const auto finish = std::exchange(finishAction, {})) finish();
    }
    ++tutorialCount;
    if (tutorialCount == kFirstMoveTap) MarkerObjectUpdate(0);
    if (tutorialCount == kSecondMoveTap) MarkerObjectUpdate(1);
    Log::Info("tutorialCount " + QString::number(tutorialCount));
}

void TutorialTextDialog::StepMarker(int plus, bool reverse) {
    // At tap 7 a reverse step of 1 takes markerCount from 2 to 1.
    MarkerObjectUpdate(reverse && tutorialCount == kSecondMoveTap ? -plus : plus);
}

void TutorialTextDialog::MarkerObjectUpdate(int plus) {
    markerCount += plus;
    for (int position = 0; SceneObject * marker : markerObjectArray)
        marker->SetActive(position++ == markerCount);
}

REGISTER_QML_TYPE(TutorialTextDialog)
#include "moc_tutorial_text_dialog.cpp"
