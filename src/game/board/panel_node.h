#pragma once

#include "platform/views/button_view.h"
#include "rules/te.h"

// One square of the board, or one kind of piece in a hand. It keeps what is shown there; BoardSquare.qml
// draws it.
class PanelNode : public ButtonView {
    Q_OBJECT

public:
    enum Target { NoTarget, OwnTarget, EnemyTarget };
    Q_ENUM(Target)
    enum DenshoMark { NoDensho, Densho, DenshoPromotion };
    Q_ENUM(DenshoMark)

    // The view lies on a turned board or on the far stand. Its piece is turned back and drawn as the other
    // side's, so that light and shadow fall alike on all pieces.
    VIEW_PROPERTY(bool, turned, Turned, false)
    VIEW_PROPERTY(bool, fly, Fly, false)
    // Its piece is on its way, drawn by another view.
    VIEW_PROPERTY(bool, vacated, Vacated, false)
    VIEW_PROPERTY(bool, lastMove, LastMove, false)
    // The style of the destination mark; -1 shows none.
    VIEW_PROPERTY(int, goAbleStyle, GoAbleStyle, -1)
    VIEW_PROPERTY(bool, goAbleForWhite, GoAbleForWhite, false)
    VIEW_PROPERTY(bool, tutorialMark, TutorialMark, false)
    VIEW_PROPERTY(bool, hintMark, HintMark, false)
    VIEW_PROPERTY(PanelNode::DenshoMark, denshoMark, DenshoMarkShown, NoDensho)
    VIEW_PROPERTY(PanelNode::Target, target, TargetShown, NoTarget)
    VIEW_PROPERTY(QString, arrowSprite, ArrowSprite, QString())
    VIEW_PROPERTY(bool, arrowForWhite, ArrowForWhite, false)

    // A hand view holds the first player's code, whoever owns it.
    KOMAINF komaInf = EMPTY;
    int dan = 0;
    int suji = 0;
    // A legal destination, whether or not the settings let it be marked.
    bool goAble = false;
    bool isHand = false;
    int handPlayerIndex = 0;

    PanelNode() { silent = true; }

    Pos Square() const { return {dan, suji}; }

    // Also shows the view. Call it once the view has its parent.
    void SetInfo(int dan, int suji, KOMAINF komaInf, bool isHand);
    void SpriteUpdate(KOMAINF komaInf);
    // The count of a hand view; the empty text hides it.
    void SetNumberText(const QString& text) { SetText(text); }

    // Lifts the piece or sets it down.
    void FlyAnimation(bool set);
    // Sets it down without its animation.
    void PosiReset() { emit settled(); }

    void SelectImageActiceChenge(bool set) { SetLastMove(set); }
    // Flashes the last-move highlight.
    void SelectNodeEffect() { emit flashed(); }
    void GoAbleImageActiveChenge(bool set, bool enemy);
    void TutorialMarkChenge(bool b) { SetTutorialMark(b); }
    void HintMarkChenge(bool b) { SetHintMark(b); }
    void DenshoMarkChenge(bool b, bool promotes = false);

    // `isSente` is the viewer's side. Nothing is drawn until ConfirmTarget.
    void SetTarget(bool isTarget, bool isSente);
    void ConfirmTarget() { SetTargetShown(wantedTarget); }
    // EMPTY removes the arrows and OUT_BD leaves them.
    void SetMoveArrow(KOMAINF inf, bool isSente);

signals:
    void settled();
    void flashed();

private:
    bool BelongsToViewer(bool isSente) const { return PieceRules::IsEnemy(komaInf) != isSente; }

    Target wantedTarget = NoTarget;
};
