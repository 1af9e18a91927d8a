#pragma once

#include "app/ui/button_companions.h"
#include "game/loop/game_move_controller.h"
#include "platform/views/dropdown_view.h"

// The base of the reviews. In replay mode it steps through a record on a position of its own; from any of its
// moves play can be resumed, and the screen is then an ordinary game until it is left. ReplayControls.qml and
// ResumeDialog.qml hold its controls.
class ReviewController : public GameMoveController {
    Q_OBJECT
    SCENE_REF(TextView, kifuPlayTurnText)
    SCENE_REF(InputFieldView, skipTurnField)
    SCENE_REF(DropdownView, cpuLevelDd)
    SCENE_REF(SceneObject, startEffect)
    // Marks the opponent of resumed play: the computer, or a second person.
    SCENE_REF(ButtonCover, battleTypeButtonCover)
    VIEW_PROPERTY(bool, playMode, PlayMode, false)
    // All moves have been replayed, so there is nothing to resume.
    VIEW_PROPERTY(bool, atRecordEnd, AtRecordEnd, false)
    // The reviewed game has been saved during this visit.
    VIEW_PROPERTY(bool, recordSaved, RecordSaved, false)
    // Resumed play is 0 against the computer, 1 between two persons.
    VIEW_PROPERTY(int, battleType, BattleType, 0)

public:
    GameProgram kifuPlayGameProgram;
    // The moves replayed, each with its capture.
    std::vector<Te> kifuPlayLog;
    // The level of resumed play.
    int kansouCPU = 0;

    int kifuPlayTurn() const { return static_cast<int>(kifuPlayLog.size()); }
    int GetFullGameTurn() const override { return kifuPlayTurn() + gameTurn() - FixedMoves(); }

    Q_INVOKABLE void NextTurn();
    // In play mode it is the undo.
    Q_INVOKABLE void BackTurn();
    Q_INVOKABLE void SkipToGameStartTurn() { SkipToTurn(0); }
    Q_INVOKABLE void SkipToGameEndTurn() { SkipToTurn(RecordLength()); }
    // To the move typed into skipTurnField.
    Q_INVOKABLE void SkipToTurn();
    void SkipToTurn(int targetTurn);
    Q_INVOKABLE void AnimationActiveChenge(bool on) { moveAnimation = on; }

    Q_INVOKABLE void CPUlevelSet() { kansouCPU = cpuLevelDd->Value(); }
    Q_INVOKABLE void BattleTypeChenge(int index) {
        SetBattleType(index);
        battleTypeButtonCover->Select(index);
    }
    Q_INVOKABLE virtual void KansouRestart();

    Q_INVOKABLE void DebugButtonChange() {
        SetActiveIfPresent(debugParent, debugParent && !debugParent->IsActive());
    }

    void AI_Start() override;
    int SituationSet(int value) const override { return gameTurn() % 2 ? -value : value; }
    int GameEnd(int loser, bool resignation, bool sennchite) override;
    void UserKifuCheckButton() override;

protected:
    // For StartStep, in place of the base's: shows the record after `startTurn` moves. Its moves must be
    // legal.
    void OpenRecord(const KifuData& game, int startTurn);
    // The replay has come to rest on another move.
    virtual void OnReplayed();
    int RecordLength() const { return static_cast<int>(record.kifu.size()); }

    void PlayerTypeInitialize() override;
    void FrameStep(float frameTime) override;
    void OnPanelTapped(PanelNode* node) override;
    void UserKifuSaveSuccess() override;
    // When play is resumed with White to move, the log starts with the last replayed move once more, so that
    // its length tells the side to move.
    int FixedMoves() const override { return sengoOffsetMode; }

    KifuData record;

private:
    bool MayReplay() const;
    Te ReplayMove();
    Te TakeBackMove();
    Routine StepBack();

    bool sengoOffsetMode = false;
};
