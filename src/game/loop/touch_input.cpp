// GameMoveController: from taps to moves.

#include "app/shell/game_setting.h"
#include "game/loop/beginner_aids.h"
#include "game/loop/game_move_controller.h"

namespace {
// The style of destination marks that shades the rest of the board.
constexpr int kShadingStyle = 0;
}  // namespace

void GameMoveController::OnPanelTapped(PanelNode* node) {
    node->isHand ? InsertKoma(node, false) : SelectNode(node, false);
}

// Offline all taps pass; online they pass on the local player's turn, or when onlineEnemySelect is
// set.
bool GameMoveController::MayTouch(bool onlineEnemySelect) const {
    return !IsOnlineGame() || IsNetworkMyTurn() || onlineEnemySelect;
}

void GameMoveController::DropSelection() {
    selectNode = insertKoma = nullptr;
    CheckMoveArrow(nullptr);
    BoardRewrite();
}

void GameMoveController::SelectNode(PanelNode* p, bool onlineEnemySelect) {
    if (gameEnd || IsEngineBusy() || IsBoardBusy()) return;
    // Comes before the check for the turn, so the arrows of a piece can be looked at while the
    // online opponent is to move.
    CheckMoveArrow(p);
    if (!MayTouch(onlineEnemySelect)) return;
    // A second tap on the selected piece puts it down again.
    if (p == selectNode) {
        BoardRewrite();
        selectNode = nullptr;
        if (IsPersonToMove()) TutotialJudge(1, true);
        return;
    }
    if (selectNode) selectNode->FlyAnimation(false);
    if (!IsPersonToMove()) return;
    selectNode ? TutotialJudge(1, false) : TutotialJudge(-1, true);

    // Must come before the test for an enemy piece, since a marked destination may hold one that
    // is to be captured.
    if (p->goAble && selectNode) return MoveSelectedTo(p->Square(), onlineEnemySelect);
    insertKoma = nullptr;
    if (PieceRules::IsEnemy(gameProgram.gameSengo, p->komaInf)) {
        selectNode = nullptr;
        return BoardRewrite();
    }
    selectNode = p;
    SelectEffect([from = p->Square()](const Te& te) { return te._from == from; });
}

// Plays the selected piece to a marked square. A set insertKoma means a drop from the hand;
// otherwise selectNode is the piece that moves.
void GameMoveController::MoveSelectedTo(Pos to, bool onlineEnemySelect) {
    const int side = gameProgram.gameSengo;
    if (const PanelNode* held = std::exchange(insertKoma, nullptr)) {
        return Move(Te({}, to, Kyokumen::HandToBoardKoma(side, held->komaInf), false));
    }
    const Pos from = selectNode->Square();
    const KOMAINF koma = selectNode->komaInf;
    const Te plain(from, to, koma, false), promoting(from, to, koma, true);
    // With no restriction set, every move is allowed.
    const auto allowed = [this](const Te& te) { return !promoteRestriction || promoteRestriction(te); };

    // Promotion is settled without asking where only one form is open: a forced promotion or a
    // barred plain move promotes, and a move that cannot or may not promote stays plain. Only a
    // real choice reaches the dialog.
    if (Kyokumen::ForcePromote(from, to, koma, side) || !allowed(plain)) return Move(promoting);
    if (!Kyokumen::PromateJudge(from, to, koma, side) || !allowed(promoting)) return Move(plain);
    selectNode->FlyAnimation(true);
    // The answer comes after this method has returned, so the moves are captured by value.
    promateDialog->Ask(koma, [=, this](PromotionView::Answer answer) {
        if (answer != PromotionView::Cancel) return Move(answer == PromotionView::Yes ? promoting : plain);
        // The piece is still the selected one, so this counts as a second tap and puts it down.
        // That tap can also bring up its arrows, which the next line clears.
        SelectNode(selectNode, onlineEnemySelect);
        CheckMoveArrow(nullptr);
    });
}

void GameMoveController::InsertKoma(PanelNode* k, bool onlineEnemySelect) {
    if (gameEnd || IsBoardBusy() || !MayTouch(onlineEnemySelect)) return;
    // Only the hand of the side to move can be used.
    if (k->handPlayerIndex != gameProgram.gameSengo || !IsPersonToMove()) return;
    CheckMoveArrow(nullptr);
    const bool cancels = k == selectNode;
    TutotialJudge(cancels ? -1 : 1, false);
    // Both point to the same hand piece, which is how MoveSelectedTo knows a drop. A second tap
    // clears both, and SelectEffect then just removes the old marks.
    selectNode = insertKoma = cancels ? nullptr : k;
    SelectEffect([kind = k->komaInf](const Te& te) {
        // The hand node holds a kind of piece, so the piece of the move is brought to its kind
        // before comparing.
        return te.IsDrop() && PieceRules::defaultType[te.koma] == kind;
    });
}

// Marks the squares that the selected piece can reach, taking from lastTeBuf the moves that the
// filter accepts.
void GameMoveController::SelectEffect(const MoveFilter& accepts) {
    board->ClearSelection();
    if (!selectNode || selectNode->komaInf == EMPTY) return;
    if (GameSetting::movesMark.Get() && GameSetting::GoAbleMarkInForce() == kShadingStyle &&
        MayTouch(false)) {
        // The shade is raised above the squares first, and each destination is then raised above
        // the shade, so the destinations alone stay bright. The other order would cover them.
        board->shadowBoard->SetAsLastSibling();
        board->shadowBoard->SetActive(true);
    }
    for (const Te& te : lastTeBuf) {
        if (!accepts(te)) continue;
        board->At(te._to)->GoAbleImageActiveChenge(true, gameProgram.gameSengo == 1);
        board->At(te._to)->SetAsLastSibling();
    }
    // Last, so that the lifted piece and its arrows lie above the marks.
    selectNode->FlyAnimation(true);
}

void GameMoveController::CheckMoveArrow(PanelNode* node) {
    if (CurrentProblem()) return;
    // Tapping the same piece again hides its arrows, and a null node always does.
    lastMoveArrowNode = node == lastMoveArrowNode ? nullptr : node;
    BeginnerAids::ShowMoveArrows(*board, lastMoveArrowNode, IsViewerSente());
}
