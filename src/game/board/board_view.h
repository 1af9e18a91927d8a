#pragma once

#include <array>
#include <span>

#include "app/ui/line_views.h"
#include "game/board/panel_node.h"
#include "platform/views/text_view.h"
#include "rules/kyokumen.h"

// The board with its two stands, and what stands round them. It shows what it is told and decides nothing.
// ShogiBoard.qml is the board and stands alone; GameTable.qml adds the seats, meters and notes.
class BoardView : public SceneObject {
    Q_OBJECT
    SCENE_REF(QQmlComponent, panelNodePrefab)
    SCENE_REF(QQmlComponent, lineImagePrefab)
    // Its scale turns the board.
    SCENE_REF(SceneObject, boardRoot)
    // The parent of the squares.
    SCENE_REF(SceneObject, content)
    SCENE_REF(SceneObject, shadowBoard)
    // The parents of Black's and of White's hand views.
    SCENE_LIST(SceneObject, teContents)

    // The far and the near side label.
    SCENE_LIST(TextView, playerSenteTextArray)
    OPTIONAL_SCENE_REF(TextView, vsText)
    OPTIONAL_SCENE_REF(TextView, vsLevelText)
    // The near player's name, where a computer may sit.
    OPTIONAL_SCENE_REF(TextView, nearNameText)
    OPTIONAL_SCENE_REF(TextView, turnText)
    OPTIONAL_SCENE_REF(TextView, hintText)
    OPTIONAL_SCENE_REF(ImageView, thinkMeterImage)
    OPTIONAL_SCENE_REF(SceneObject, situationGaugeRoot)
    OPTIONAL_SCENE_REF(ImageView, situationGaugeImage)
    OPTIONAL_SCENE_REF(SceneObject, computingSituationText)
    // Announces a recognised opening each time that it is shown.
    OPTIONAL_SCENE_REF(TextView, senkeiText)
    // A SenkeiTextCopy, copied for each recognised opening where it stands.
    OPTIONAL_SCENE_REF(QQmlComponent, senkeiTextCopy)
    // Whose turn the seats show; -1 for nobody's.
    VIEW_PROPERTY(int, sideToMove, SideToMove, -1)

public:
    static constexpr QSizeF kSquareSize{97.5, 105};

    // [dan][suji]; the border holds none.
    std::array<std::array<PanelNode*, 11>, 11> panelNodeArray{};
    // Black's, then White's, then hidden spares.
    QList<PanelNode*> handPanels;

    // Tests find a square as "square76" and a hand piece as "hand0FU".
    PanelNode* At(Pos square) const { return panelNodeArray.at(square.dan).at(square.suji); }
    // The view of the piece's kind in that hand, or none.
    PanelNode* HandView(int side, KOMAINF koma) const;
    // The square that `te` leaves or the hand piece that it drops, or none.
    PanelNode* OriginView(int side, const Te& te) const;

    // Makes the squares when there are none yet.
    void ShowSquares(const Kyokumen& kyokumen);
    void ShowHands(const Kyokumen& kyokumen);
    // A view in front of the squares that takes no taps; the caller destroys it.
    PanelNode* NewLoosePiece(KOMAINF koma, Pos square);
    // Sets down every piece and removes the destination marks and the shade.
    void ClearSelection();
    void HighlightMove(const Te& te);
    // The last of these moves, or nothing when there is none.
    void HighlightLastMove(std::span<const Te> moves);
    void ClearHighlight();

    void ShowCheckLine(Pos attacker, Pos king);
    void LineImageClear();

    // The pieces follow with the next redraw.
    void SetTurned(bool turned) { boardRoot->SetLocalScale(turned ? -1 : 1); }
    bool IsTurned() const { return boardRoot->scale() < 0; }
    void SwapHands() { teContents.swapItemsAt(0, 1); }
    // Puts the near player's hand on the near stand, however often they have been swapped.
    void SeatHands();

signals:
    void tapped(PanelNode* node);

private:
    PanelNode* NewNode(SceneObject* parent);

    QList<PanelNode*> selectNodeList;
    QList<LineImage*> lineImageList;
};

// Shows or hides what a scene may have left out.
inline void SetActiveIfPresent(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
