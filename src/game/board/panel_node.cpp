/*
 * Keeps what one view shows and derives its sprites and marks from the piece code, the viewer's
 * side and the settings. FlyAnimation, SetTarget and SetMoveArrow judge the piece held when they
 * are called, so SetInfo or SpriteUpdate must store the new piece first.
 */
#include "game/board/panel_node.h"

#include "app/shell/game_setting.h"
#include "game/board/move_arrow.h"
#include "game/board/piece_sprites.h"
#include "rules/kyokumen_util.h"

namespace {

bool IsUpsideDown(const QQuickItem* item) {
    // Each negative scale among the item and its ancestors reverses the answer, so two of them
    // cancel out.
    return item && (item->scale() < 0) != IsUpsideDown(item->parentItem());
}

}  // namespace

void PanelNode::SetInfo(int dan, int suji, KOMAINF komaInf, bool isHand) {
    this->dan = dan;
    this->suji = suji;
    this->isHand = isHand;
    SpriteUpdate(komaInf);
    SetActive(true);
}

void PanelNode::SpriteUpdate(KOMAINF komaInf) {
    this->komaInf = komaInf;
    SetTurned(IsUpsideDown(parentItem()));
    SetSprite(PieceSprite(Turned() ? KyokumenUtil::SwitchOwner(komaInf) : komaInf));
    // FlyAnimation ignores an empty view, so a lifted view that loses its piece has to be set down
    // here.
    if (komaInf == EMPTY && Fly()) {
        SetFly(false);
        PosiReset();
    }
}

void PanelNode::FlyAnimation(bool set) {
    if (komaInf == EMPTY || Fly() == set) return;
    SetFly(set);
    if (set) SetAsLastSibling();
}

void PanelNode::GoAbleImageActiveChenge(bool set, bool enemy) {
    goAble = set;
    SetGoAbleForWhite(enemy);
    SetGoAbleStyle(set && GameSetting::movesMark.Get() ? GameSetting::GoAbleMarkInForce() : -1);
}

void PanelNode::DenshoMarkChenge(bool b, bool promotes) {
    SetDenshoMarkShown(!b ? NoDensho : promotes ? DenshoPromotion : Densho);
}

void PanelNode::SetTarget(bool isTarget, bool isSente) {
    wantedTarget = !isTarget ? NoTarget : BelongsToViewer(isSente) ? OwnTarget : EnemyTarget;
}

void PanelNode::SetMoveArrow(KOMAINF inf, bool isSente) {
    if (inf == OUT_BD) return;
    SetArrowForWhite(PieceRules::IsEnemy(komaInf));
    SetArrowSprite(MoveArrow::GetEffect(inf, BelongsToViewer(isSente)));
    // The arrows reach over the neighbouring squares, so the view is raised above its siblings.
    if (!ArrowSprite().isEmpty()) SetAsLastSibling();
}

REGISTER_QML_TYPE(PanelNode)
#include "moc_panel_node.cpp"
