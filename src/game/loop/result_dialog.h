#pragma once

#include "game/loop/game_result.h"
#include "platform/behaviour.h"

// The sheet that comes up from the bottom when a game ends, and that can be lowered to look at the board.
// ResultSheet.qml is its look.
class ResultDialog : public Behaviour {
    Q_OBJECT
    // The part that slides; it is closed at the local height 0.
    SCENE_REF(SceneObject, endDialog)
    // The parent of the bottom buttons.
    SCENE_REF(QQuickItem, underButtons)
    // The one of them that opens the save dialog.
    OPTIONAL_SCENE_REF(SceneObject, kifuResultButton)
    // Covers the controls of play for good, and the whole screen for a moment.
    SCENE_REF(SceneObject, resultGuard)
    SCENE_REF(SceneObject, resultTimerGuard)
    SCENE_VALUE(float, openHeight, 1050)

    VIEW_PROPERTY(QString, endText, EndText, QString())
    VIEW_PROPERTY(QString, resultSprite, ResultSprite, QString())
    VIEW_PROPERTY(bool, won, Won, false)
    VIEW_PROPERTY(bool, resultDialogUp, ResultDialogUp, false)

public:
    // A screen with words of its own sets the text and the sprite again afterwards.
    void Show(const QString& message, GameResult::Outcome outcome, bool atMoveLimit);
    // Keeps taps that were meant for the game off the buttons that have just appeared.
    void Guard();
    // Opens or closes the sheet.
    Q_INVOKABLE void ResultDialogMove() { SetResultDialogUp(!ResultDialogUp()); }
    // Shares the row among the bottom buttons that are shown.
    Q_INVOKABLE void UnderButtonReposi();

protected:
    void Step(float frameTime) override { ResutlDialogMoveCheck(frameTime); }

private:
    void ResutlDialogMoveCheck(float frameTime);
};
