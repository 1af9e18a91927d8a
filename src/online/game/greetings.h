#pragma once

#include "online/game/timed_note.h"

// The three things that the players can say to each other, before their first move and after the game.
class Greetings : public SceneObject {
    Q_OBJECT
    // The local player's bubble and the opponent's: over the board, and on the result sheet.
    SCENE_LIST(TimedNote, gameBubbles)
    SCENE_LIST(TimedNote, resultBubbles)
    // The buttons are shown.
    VIEW_PROPERTY(bool, offered, Offered, false)
    VIEW_PROPERTY(bool, afterGame, AfterGame, false)

public:
    // What the opponent said last, until ShowReceived.
    std::optional<int> enemyGreetingNumber;

    Q_INVOKABLE static QString TextOf(int n);
    Q_INVOKABLE void GreetingButton(int n);
    void ShowReceived();

private:
    void Say(int speaker, int n);
};
