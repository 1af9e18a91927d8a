#pragma once

#include "game/board/game_controller_base.h"
#include "kifu/codec/kifu_data.h"
#include "platform/views/input_field_view.h"

// The base of the screens that only step through a record, or through a stretch of one. RecordSteps.qml holds
// its buttons.
class ReplayController : public GameControllerBase {
    Q_OBJECT
    SCENE_REF(TextView, turnText)
    SCENE_REF(SceneObject, kifuPlayEndDialog)
    // Draws the eye to the step buttons; it starts over with every step.
    SCENE_REF(SceneObject, underButtonAnimator)
    OPTIONAL_SCENE_REF(TextView, idText)
    OPTIONAL_SCENE_REF(InputFieldView, skipTurnField)

public:
    // The stretch that can be stepped through, in plies from the start of the game.
    int firstTurnInt = 0;
    int lastTurnInt = 0;

    Q_INVOKABLE void NextTurn();
    Q_INVOKABLE void BackTurn();
    Q_INVOKABLE void SkipToGameStartTurn() { SkipToTurn(firstTurnInt); }
    Q_INVOKABLE void SkipToGameEndTurn() { SkipToTurn(lastTurnInt); }
    // To the ply typed into skipTurnField.
    Q_INVOKABLE void SkipToTurn();
    void SkipToTurn(int targetTurn);
    Q_INVOKABLE void AnimationActiveChenge(bool on) { moveAnimation = on; }
    Q_INVOKABLE void DebugButtonChange();
    // Opens the scene afresh, without a fade.
    Q_INVOKABLE void Retry();

protected:
    // For StartStep, in place of the base's. The moves of `game` must be legal.
    void Initialize(const KifuData& game, int id, int firstTurn, int lastTurn);
    // The board has come to rest on another ply.
    virtual void OnReplayed();
    void KifuPlayEnd() { kifuPlayEndDialog->SetActive(true); }
    void RestartButtonAnimation();

    void PlayerTypeInitialize() override;
    void MoveFinish(const Te& te) override;

    KifuData record;

private:
    Te NextMove() const { return gameProgram.kyokumen.Normalize(record.kifu.at(log.size())); }
    Routine BackTurning();
};
