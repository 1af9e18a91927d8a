/*
 * Shows a piece in its plain and promoted form, and hands the player's choice to the callback
 * given with the question.
 */
#include "game/loop/promotion_view.h"

#include "game/board/piece_sprites.h"
#include "platform/log.h"

void PromotionView::Ask(KOMAINF koma, std::function<void(Answer)> onAnswer) {
    SetPlainSprite(PieceSprite(WithoutOwner(koma)));
    SetPromotedSprite(PieceSprite(KOMAINF(WithoutOwner(koma) + PROMOTED)));
    this->onAnswer = std::move(onAnswer);
    SetActive(true);
}

void PromotionView::Choose(Answer answer) {
    SetActive(false);
    // The callback is taken out before it runs, so a second tap finds none, and a question asked
    // from inside it keeps its own callback.
    if (const auto handler = std::exchange(onAnswer, {})) {
        Log::Guarded("the promotion dialog", [&] { handler(answer); });
    }
}

REGISTER_QML_TYPE(PromotionView)
#include "moc_promotion_view.cpp"
