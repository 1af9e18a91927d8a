/*
 * Derives the look of the letters in each frame from one timer, which stops at the sum of the
 * three phases.
 */
#include "app/ui/text_spread.h"

#include <cmath>

void TextSpread::Step(float frameTime) {
    const float total = spreadTime + intervalTime + alphaTime;
    timer = std::min(timer + frameTime, total);
    SetFade(std::clamp(1 - (timer - spreadTime - intervalTime) / alphaTime, 0.0f, 1.0f));
    // Fast at first, then slowing: halfway through, a spreadPow of 5 gives 1 - 0.5^5, about 0.97
    // of finalScale.
    SetSpread((1 - std::pow(1 - timer / total, spreadPow)) * finalScale);
    SetLetterScale((1 - Fade()) * finalAddTextScale + 1);

    QColor outline = EffectColor();
    outline.setAlphaF(std::min(outline.alphaF(), static_cast<float>(Fade())));
    SetEffectColor(outline);
}

REGISTER_QML_TYPE(TextSpread)
#include "moc_text_spread.cpp"
