#pragma once

#include "platform/scene_object.h"

// The undo button with its two offers; UndoButton.qml is its look.
class UndoButtonView : public SceneObject {
    Q_OBJECT
    // The offers to pay with a ticket and with a video.
    SCENE_REF(SceneObject, mattaHaveDialog)
    SCENE_REF(SceneObject, hintVideoOfferDialog)
    // No video undo is to be had now.
    VIEW_PROPERTY(bool, guarded, Guarded, true)
    // The ticket button then takes the place of the video button, guarded or not.
    VIEW_PROPERTY(bool, hasTickets, HasTickets, false)
    VIEW_PROPERTY(QString, haveText, HaveText, QString())
};
