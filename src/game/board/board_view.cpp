/*
 * Shows a position through views that are kept and refilled. Squares are made once, while hand
 * views are added as needed and hidden when left over. ShowSquares must run before the selection,
 * highlight and check line methods touch a square, because panelNodeArray holds only nulls until
 * then. Marked squares and check lines are remembered in lists, so that they can be cleared later
 * without searching the board.
 */
#include "game/board/board_view.h"

#include "platform/scenes.h"
#include "rules/kyokumen_util.h"

namespace {

constexpr double kHandSpacing = 90;
constexpr float kCheckLineWidth = 5;

QPointF PlaceOf(Pos square) {
    // Suji 7, dan 6 lies at (682.5, 630) within the parent of the squares.
    return {square.suji * BoardView::kSquareSize.width(), square.dan * BoardView::kSquareSize.height()};
}

}  // namespace

PanelNode* BoardView::HandView(int side, KOMAINF koma) const {
    const auto found = std::ranges::find_if(handPanels, [&](const PanelNode* node) {
        // Hidden spares keep their old side and kind, so only active views may match. The views
        // hold bare kinds, hence the owner is taken off the piece.
        return node->IsActive() && node->handPlayerIndex == side && node->komaInf == WithoutOwner(koma);
    });
    return found == handPanels.end() ? nullptr : *found;
}

PanelNode* BoardView::OriginView(int side, const Te& te) const {
    // A move whose origin is off the board is a drop from the hand.
    return te._from.OnBoard() ? At(te._from) : HandView(side, te.koma);
}

PanelNode* BoardView::NewNode(SceneObject* parent) {
    auto* node = Scenes::Instantiate<PanelNode>(panelNodePrefab, parent);
    node->SetOnClick([this, node] { emit tapped(node); });
    return node;
}

void BoardView::ShowSquares(const Kyokumen& kyokumen) {
    for (const Pos square : kSquares) {
        // A reference to the array's slot, so that the assignment below stores the new node in it.
        PanelNode*& node = panelNodeArray[square.dan][square.suji];
        if (!node) {
            node = NewNode(content);
            node->setObjectName("square" + QString::fromStdString(KyokumenUtil::PosText(square)));
            node->SetLocalPosition(PlaceOf(square));
        }
        node->SetInfo(square.dan, square.suji, kyokumen.At(square), false);
    }
}

void BoardView::ShowHands(const Kyokumen& kyokumen) {
    for (PanelNode* node : handPanels) {
        node->FlyAnimation(false);
        node->PosiReset();
    }
    int index = 0;
    for (const int side : {0, 1}) {
        // The index runs on through both hands, while each row starts at 0. If Black holds two
        // kinds, they use views 0 and 1, and White's first kind takes view 2 at x 0.
        const int first = index;
        for (const KOMAINF kind : kHandKinds) {
            const int count = kyokumen.Hand[side][kind];
            if (count < 1) continue;
            if (index == handPanels.size()) handPanels.append(NewNode(teContents[side]));
            PanelNode* node = handPanels[index];
            node->setObjectName(QString("hand%1%2").arg(side).arg(KyokumenUtil::CsaName(kind).c_str()));
            // A reused view may have stood in the other hand before.
            node->SetParent(teContents[side]);
            node->SetSiblingIndex(0);  // a count overlaps the next piece
            // Moves the index on, so the view has to be fetched before this line.
            node->SetLocalPosition({(index++ - first) * kHandSpacing, 0});
            node->handPlayerIndex = side;
            node->SetInfo(0, 0, kind, true);
            node->SetNumberText(count == 1 ? QString() : QString::number(count));
        }
    }
    // Views are hidden rather than destroyed, ready for a hand with more kinds.
    for (PanelNode* spare : handPanels.mid(index)) spare->SetActive(false);
}

PanelNode* BoardView::NewLoosePiece(KOMAINF koma, Pos square) {
    // Made without NewNode, so it is not connected to the tapped signal.
    auto* piece = Scenes::Instantiate<PanelNode>(panelNodePrefab, content);
    piece->SetBlocksTaps(false);
    piece->SetInfo(square.dan, square.suji, koma, false);
    piece->SetLocalPosition(PlaceOf(square));
    return piece;
}

void BoardView::ClearSelection() {
    for (const Pos square : kSquares) {
        At(square)->GoAbleImageActiveChenge(false, false);
        At(square)->FlyAnimation(false);
    }
    for (PanelNode* node : handPanels) node->FlyAnimation(false);
    shadowBoard->SetActive(false);
}

void BoardView::HighlightMove(const Te& te) {
    ClearHighlight();
    for (const Pos square : {te._from, te._to}) {
        // A drop has no square of origin to mark.
        if (!square.OnBoard()) continue;
        selectNodeList.append(At(square));
        At(square)->SelectImageActiceChenge(true);
        At(square)->SelectNodeEffect();
    }
}

void BoardView::HighlightLastMove(std::span<const Te> moves) {
    moves.empty() ? ClearHighlight() : HighlightMove(moves.back());
}

void BoardView::ClearHighlight() {
    // The list is emptied as it is read, so a second call finds nothing to do.
    for (PanelNode* node : std::exchange(selectNodeList, {})) node->SelectImageActiceChenge(false);
}

void BoardView::ShowCheckLine(Pos attacker, Pos king) {
    auto* line = Scenes::Instantiate<LineImage>(lineImagePrefab, content);
    // The ends are passed as world positions, but the length is measured in the squares' own
    // units: eight squares down a file make 840.
    const auto length = static_cast<float>(QLineF(PlaceOf(attacker), PlaceOf(king)).length());
    line->Setinfo(At(attacker)->WorldPosition(), At(king)->WorldPosition(), length, kCheckLineWidth, Qt::red);
    lineImageList.append(line);
}

void BoardView::LineImageClear() {
    for (LineImage* line : std::exchange(lineImageList, {})) Scenes::Destroy(line);
}

void BoardView::SeatHands() {
    // A negative scale marks the far stand. The hands are swapped only when that disagrees with
    // the board's turn, so repeated calls change nothing more.
    const bool blackIsFar = teContents[0]->scale() < 0;
    if (blackIsFar != IsTurned()) SwapHands();
}

REGISTER_QML_TYPE(BoardView)
#include "moc_board_view.cpp"
