#pragma once

#include "persistence/wire/statistics_records.h"
#include "platform/date_time.h"

// The rules and the words of the rankings, in the interface language.
namespace RankingTexts {

// The most rows shown, and so the lowest place that has a number.
inline constexpr int rankMax = 100;
inline constexpr int kUnranked = 999;

// The places of the first rankMax rows by `score`; equals share one, as in 1, 2, 2, 4.
QList<int> Places(const QList<BM::RankingDto>& rows);

QString RankText(int rank);
QString ScoreText(int score);
// A letter of the language that the platform calls `name`; empty for one that has no mark.
QString LanguageMark(const QString& name);

// From last month back to the first ranked one.
QList<DateTime> PastMonths(DateTime now);
// As in "第105回", and "2026年11月".
QString MonthTitle(DateTime month);
QString MonthText(DateTime month);

}  // namespace RankingTexts
