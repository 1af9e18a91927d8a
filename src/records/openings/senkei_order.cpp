/*
 * Sorts openings in place by fixed series of swaps, and leaves the total out of the suggestions.
 */
#include "records/openings/senkei_order.h"

namespace {

// Brings the largest remaining key to each place in turn. Equals are not swapped with each other,
// yet may change order: a 1, b 1, c 2 becomes c, b, a.
void Rank(QList<SenkeiRateDto>& openings, auto keyOf) {
    for (auto place = openings.begin(); place != openings.end(); ++place) {
        for (auto later = place; later != openings.end(); ++later) {
            if (keyOf(*place) < keyOf(*later)) std::swap(*place, *later);
        }
    }
}

}  // namespace

float SenkeiOrder::WinRate(const SenkeiRateDto& opening) {
    // More wins than games, or fewer than none, are damaged counts.
    return opening.count > 0 ? std::clamp(float(opening.win) / float(opening.count), 0.0f, 1.0f) : 0;
}

void SenkeiOrder::ByCount(QList<SenkeiRateDto>& openings) {
    Rank(openings, [](const SenkeiRateDto& opening) { return opening.count; });
}

void SenkeiOrder::ByWinRate(QList<SenkeiRateDto>& openings) { Rank(openings, WinRate); }

QList<SenkeiRateDto> SenkeiOrder::Suggestions(QList<SenkeiRateDto> openings) {
    openings.removeIf([](const SenkeiRateDto& opening) { return opening.senkei_id == kTotalId; });
    // Both loops cover the whole list: counts 1, 2, 3 become 2, 1, 3 and then 3, 2, 1.
    for (SenkeiRateDto& a : openings) {
        for (SenkeiRateDto& b : openings) {
            if (a.count > b.count) std::swap(a, b);
        }
    }
    return openings;
}
