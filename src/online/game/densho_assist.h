#pragma once

#include <functional>

#include "game/loop/game_move_controller.h"
#include "online/game/turn_clock.h"
#include "persistence/webapi/game_history_api.h"
#include "rewards/densho/densho_effects.h"
#include "rewards/densho/densho_rotation.h"

// The densho item: for five of the player's turns the engine's move is marked on the board.
// DenshoButton.qml is its look.
class DenshoAssist : public Behaviour {
    Q_OBJECT
    SCENE_REF(GameMoveController, game)
    SCENE_REF(TurnClock, clock)
    SCENE_REF(DenshoRotation, emblem)
    SCENE_REF(SceneObject, useDialog)
    SCENE_REF(SceneObject, shop)
    // Hides itself when it has played.
    SCENE_REF(SceneObject, useEffect)

    // Lit behind the board through its turns.
    SCENE_REF(DenUseingBG, background)

    VIEW_PROPERTY(bool, denshoUsing, DenshoUsing, false)
    VIEW_PROPERTY(bool, usable, Usable, false)
    VIEW_PROPERTY(bool, tooLate, TooLate, false)
    // Its moves come from the engine, without whose library it cannot be used at all; a tap says why.
    VIEW_PROPERTY(bool, withoutEngine, WithoutEngine, false)
    // The turns left while it is in use, else the items held.
    VIEW_PROPERTY(QString, countText, CountText, QString())

public:
    static constexpr int kTurns = 5;
    // It cannot be used with fewer seconds left, or in a position that is lost by more.
    static constexpr float DenshoTimeLimit = 5;
    static constexpr int DenshoSituationLimit = 6000;

    bool DenshoThinking() const { return search.IsRunning(); }
    // Whether the marked move promotes, if it starts from `square`.
    std::optional<bool> PromotesFrom(Pos square) const;

    Q_INVOKABLE void DenshoDialogOpenButton();
    Q_INVOKABLE void DenshoUseButton();
    Q_INVOKABLE void DebugDenshouOff() { End(); }

    void DenshoTurnStartCheck();
    void DenshoTurnEndCheck();
    void ComebackRestoreDensho();
    // Ends the item with the game. It is owed back when none of its turns was played, or when the game was
    // lost before the last: then the answer reports and shows the give-back, once the game's booking has
    // kept it.
    std::function<void()> GameEndDenshoFalse(bool lost);
    // The report of a give-back, as this game tells it.
    BM::GameHistory::DenshoUse GivingBack() const;

signals:
    void message(const QString& text);

protected:
    void Step(float frameTime) override;

private:
    void Begin();
    void End();
    Routine Arrive();
    Routine ShowDensho();
    BM::GameHistory::DenshoUse Use(int useType) const;
    void Report(int useType) const { BM::GameHistory::InsertDenshoUseHistory(Use(useType)); }

    RoutineHandle search;
    std::optional<Te> nowDenshoTe;
};
