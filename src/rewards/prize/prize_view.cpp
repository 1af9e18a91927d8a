/*
 * Fills the view's three properties from a prize; an avatar part's count, being an id, stays
 * hidden.
 */
#include "rewards/prize/prize_view.h"

void PrizeView::Show(const Prize& prize, QChar sign, const QString& message) {
    SetSprite(prize.Sprite());
    SetAmountText(prize.kind == Prize::AvatarPart ? QString() : sign + QString::number(prize.count));
    SetMessageText(message);
}

REGISTER_QML_TYPE(PrizeView)
#include "moc_prize_view.cpp"
