#pragma once

#include "persistence/wire/statistics_records.h"

// The orders in which everybody's openings are listed. Each is a fixed series of exchanges, which decides how
// equals stand.
namespace SenkeiOrder {

// The server's row of this id counts all games.
inline constexpr int kTotalId = 0;

// 0 for an opening that nobody used.
float WinRate(const SenkeiRateDto& opening);

// The rankings, best first.
void ByCount(QList<SenkeiRateDto>& openings);
void ByWinRate(QList<SenkeiRateDto>& openings);

// The most used first, without the total.
QList<SenkeiRateDto> Suggestions(QList<SenkeiRateDto> openings);

}  // namespace SenkeiOrder
