#pragma once

#include "game/setup/game_choices.h"
#include "game/setup/set_up_manager.h"
#include "platform/run_long.h"

// The lobby: a tab for a game on this device and one for online play, with its friend rooms.
class OnlineTaikyokuSetUpManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(SetUpManager, setUpManager)
    SCENE_REF(GameChoices, choices)
    SCENE_REF(InputFieldView, hostKeyField)
    SCENE_REF(TextView, hostHintText)
    SCENE_REF(InputFieldView, clientKeyField)
    SCENE_REF(TextView, clientHintText)
    SCENE_REF(SceneObject, clientFailureDialog)
    // Tells once in a run that the engine's library is missing.
    SCENE_REF(SceneObject, noEngineDialog)
    VIEW_PROPERTY(int, gameMode, GameMode, 0)

public:
    enum Tab { ComputerTab, OnlineTab };
    Q_ENUM(Tab)

    static inline QPointer<OnlineTaikyokuSetUpManager> Instance;
    // The tab that the title asks for.
    static inline int TitleGameModeType = ComputerTab;
    // A missing engine is told of once in a run.
    static inline bool toldOfMissingEngine = false;
    static inline const RunLong fresh{TitleGameModeType, toldOfMissingEngine};

    Q_INVOKABLE void GameModeChangeButton(int mode);
    Q_INVOKABLE void Title();

    Q_INVOKABLE void FriendHostButton() { EnterFriendRoom(hostKeyField->Text()); }
    Q_INVOKABLE void FriendClientButton() { EnterFriendRoom(clientKeyField->Text()); }
    Q_INVOKABLE void FriendCancel();
    void FriendClientFailure() { clientFailureDialog->SetActive(true); }

protected:
    void Start() override;
    void Step(float frameTime) override;

private:
    void EnterFriendRoom(const QString& key);
};
