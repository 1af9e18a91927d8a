#pragma once

#include <functional>

#include "platform/qml_types.h"
#include "platform/scene_object.h"

// The tutorial's explanations: four stages of texts that are tapped through, and the markers between them.
class TutorialTextDialog : public SceneObject {
    Q_OBJECT
    // At most one is shown.
    SCENE_LIST(SceneObject, markerObjectArray)
    VIEW_PROPERTY(QString, mainText, MainText, QString())

public:
    // Runs when the last text of a stage is tapped away.
    std::function<void()> finishAction;
    // The position of the marker that is shown; there may be none at it.
    int markerCount = 0;

    void Open();
    void Close() { SetActive(false); }
    Q_INVOKABLE void NextStage();
    // A step for a tap on the board. One to `reverse` goes the other way during the second move.
    void StepMarker(int plus, bool reverse);

private:
    QString TextOf(int index) const;
    void MarkerObjectUpdate(int plus);

    int stage = 0;
    int state_index = 0;
    // The taps on the dialog so far.
    int tutorialCount = 0;
};
