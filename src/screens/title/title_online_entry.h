#pragma once

#include "game/setup/set_up_manager.h"

// The title's share of online play: its button, an accepted invitation, and a game that was interrupted.
class TitleOnlineEntry : public SceneObject {
    Q_OBJECT
    SCENE_REF(SetUpManager, gate)

public:
    Q_INVOKABLE void OnTitleOpened();
    Q_INVOKABLE void OnlineGameStartButton();

signals:
    // The title has opened, and no game has been lost by interruption in this run.
    void mayPrompt();
};
