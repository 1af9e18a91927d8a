#pragma once

#include <string>
#include <utility>

#include "ai/engine/m_layer.h"
#include "ai/engine/shogi_engine.h"
#include "game/board/game_controller_base.h"
#include "tests/support/player.h"

// A Player at the board of whichever scene is on screen. Squares are written as in a record: "76".
class BoardPlayer : public Player {
public:
    using Player::Player;

    template <typename Controller = GameControllerBase>
    Controller& Board() {
        auto* controller = qobject_cast<Controller*>(SceneRoot());
        if (!controller) throw std::runtime_error("there is no such board in " + Scene().toStdString());
        return *controller;
    }
    PanelNode& Square(const QString& square) { return *Find<PanelNode>("square" + square); }

    void TapSquare(const QString& square) { Tap("square" + square); }
    // `kind` as in "FU".
    void TapHand(int side, const QString& kind) { Tap(QString("hand%1%2").arg(side).arg(kind)); }

    // Waits until a person may move or the game is over.
    void WaitForTurn();
    // Plays moves such as "7776FU0055KA" by taps, each when a person's turn has come, and answers the
    // promotion dialog by the piece named. Throws when a move is not accepted.
    void Play(const QString& moves);
    void Play(const Te& te) { Play(QString::fromStdString(te.PrintData())); }

    // The moves of the log as a packed move string.
    QString Moves();
    // The squares whose views pass the test, in ascending order.
    QStringList SquaresWhere(const std::function<bool(const PanelNode&)>& test);

private:
    QQuickItem* SceneRoot() const;
    void PlayOne(const QString& move);
};

// Options for the scene NormalGame as the lobby would open it: against `level` (-1 a second person), who
// plays Black when `computerIsBlack`. `prepare` runs last.
Player::Options GameAgainst(int level, bool computerIsBlack = false, std::function<void()> prepare = {});

// While it lives, the engine's library cannot be found and no engine is loaded; after it, the next game loads
// the real one again. Made before the player, so that it outlives the game.
class WithoutEngine {
public:
    WithoutEngine() { MLayer::Instance().KR_DeleteEngine(); }
    WithoutEngine(const WithoutEngine&) = delete;
    ~WithoutEngine() {
        ShogiEngine::libraryName = name;
        MLayer::Instance().KR_DeleteEngine();
    }

private:
    std::string name = std::exchange(ShogiEngine::libraryName, "Missing");
};
