#pragma once

#include "platform/views/button_view.h"

// The button of one stage; StageButton.qml draws it. A locked one takes the press and does nothing.
class StageNode : public ButtonView {
    Q_OBJECT
    VIEW_PROPERTY(int, stageNum, StageNum, 0)
    VIEW_PROPERTY(bool, star, Star, false)
    VIEW_PROPERTY(QString, bestTimeText, BestTimeText, QString())
    // Releasing the pointer now would start the stage.
    VIEW_PROPERTY(bool, chosen, Chosen, false)

public:
    StageNode() { silent = true; }

    // Shows a stage of the difficulty in force, as the save data has it.
    void SetInfo(int stageNum);
};
