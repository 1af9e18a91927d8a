#pragma once

#include "game/board/game_controller_base.h"
#include "platform/views/input_field_view.h"
#include "records/codec/kifu_data.h"

// The scene KifuPlay: a stored game, move by move. The log holds the moves that are on the board.
class KifuPlay : public GameControllerBase {
    Q_OBJECT
    SCENE_REF(TextView, turnText)
    SCENE_REF(TextView, idText)
    SCENE_REF(InputFieldView, skipTurnField)
    // A hint that plays again with each step.
    SCENE_REF(SceneObject, underButtonAnimator)
    // The last move has just been stepped to.
    VIEW_PROPERTY(bool, atRecordEnd, AtRecordEnd, false)
    VIEW_PROPERTY(QString, recordTitle, RecordTitle, QString())

public:
    // Its moves are legal.
    static inline std::optional<KifuData> kifuData;
    static inline int id = 0;

    int playTurn() const { return gameTurn(); }

    Q_INVOKABLE void NextTurn();
    Q_INVOKABLE void BackTurn();
    Q_INVOKABLE void SkipToGameStartTurn() { SkipToTurn(0); }
    Q_INVOKABLE void SkipToGameEndTurn() { SkipToTurn(RecordLength()); }
    // To the move typed into skipTurnField.
    Q_INVOKABLE void SkipToTurn();
    void SkipToTurn(int targetTurn);

    Q_INVOKABLE void AnimationActiveChenge(bool on) { moveAnimation = on; }
    Q_INVOKABLE void DebugButtonChange() { debugParent->SetActive(!debugParent->IsActive()); }
    Q_INVOKABLE void Retry();

protected:
    void StartStep() override;
    void PlayerTypeInitialize() override;
    void MoveFinish(const Te& te) override;

private:
    int RecordLength() const { return static_cast<int>(record.kifu.size()); }
    Te NextMove() const { return gameProgram.kyokumen.Normalize(record.kifu.at(log.size())); }
    Te TakeBack();
    Routine StepBack();
    void Refresh();
    void RestartHint();

    KifuData record;
};
