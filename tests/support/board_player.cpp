/*
 * Drives a shogi game through the interface by taps and reads the outcome back from the controller
 * at the scene's root. Play cuts a move string into single moves, and PlayOne carries each from
 * its turn to the end of its animation. GameAgainst only builds the options with which such a game
 * opens.
 */
#include "tests/support/board_player.h"

#include "ai/engine/m_layer.h"
#include "game/loop/game_move_controller.h"
#include "game/setup/taikyoku_set_up_manager.h"
#include "kifu/codec/packed_kifu.h"
#include "platform/scenes.h"
#include "platform/string_extensions.h"
#include "rules/kyokumen_util.h"

QQuickItem* BoardPlayer::SceneRoot() const { return Scenes::Instance().ActiveRoot(); }

void BoardPlayer::WaitForTurn() {
    // A finished game ends the wait too, but not before its last animation has.
    WaitUntil([this] {
        const auto& game = Board<GameMoveController>();
        const bool busy = game.mattaCyecling || MLayer::Instance().m_fIsThinking;
        return !game.animating && (game.gameEnd || (game.IsPersonToMove() && !busy));
    });
}

void BoardPlayer::Play(const QString& moves) {
    for (const QString& move : StringExtensions::SubstringAtCount(moves, Te::kTextLength)) PlayOne(move);
}

void BoardPlayer::PlayOne(const QString& move) {
    WaitForTurn();
    const GameControllerBase& game = Board();
    const int side = game.gameProgram.gameSengo, before = game.gameTurn();
    const Te te = game.gameProgram.kyokumen.Normalize(Te(move.toStdString(), side));
    // 7776FU taps 77 and then 76; the drop 0055KA taps KA in the hand and then 55.
    te.IsDrop() ? TapHand(side, move.right(2)) : TapSquare(move.left(2));
    TapSquare(move.mid(2, 2));
    if (Sees("promotion")) Tap(te.promote ? "promotion/yes" : "promotion/no");
    if (game.gameTurn() == before) throw std::runtime_error(move.toStdString() + " was not accepted");
    WaitUntil([&] { return !game.animating; });
}

QString BoardPlayer::Moves() { return QString::fromStdString(PackedKifu::KifuToString(Board().log)); }

QStringList BoardPlayer::SquaresWhere(const std::function<bool(const PanelNode&)>& test) {
    QStringList squares;
    for (const Pos square : kSquares) {
        if (test(*Board().board->At(square)))
            squares.append(QString::fromStdString(KyokumenUtil::PosText(square)));
    }
    // The text is sorted because the squares come in the order of kSquares.
    squares.sort();
    return squares;
}

Player::Options GameAgainst(int level, bool computerIsBlack, std::function<void()> prepare) {
    // The captures are copies, since this runs after GameAgainst has returned.
    return {.scene = "NormalGame", .prepare = [=] {
                TaikyokuSetUpManager::cpuLevel.Set(level);
                TaikyokuSetUpManager::senteType.Set(computerIsBlack);
                TaikyokuSetUpManager::BattleSetUp();
                Kyokumen::SetTeaiStatus(true, Kyokumen::TEAI_0_HIRATE);
                if (prepare) prepare();
            }};
}
