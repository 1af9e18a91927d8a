#pragma once

#include <QStringList>
#include <vector>

#include "persistence/wire/statistics_records.h"

// The results against one kind of opponent.
struct RecordData {
    // The opponent type plus 1.
    int level = 0;
    qint64 win = 0, lose = 0, draw = 0;
};

// The numbers of the records screen, and their texts in the interface language.
namespace RecordFigures {

// The game log and what a backup carried over, for every opponent type.
std::vector<RecordData> AgainstTheComputer();
// As in "0.667"; draws do not count.
QString RatioText(const RecordData& data);

QString CountText(qint64 count);
// As in "77.8％".
QString ShareText(qint64 part, qint64 whole);
// Games, wins, win share, longest streak, rating, best rating, points to the next rank, and for one game the
// moves, checks given, checks received and thinking time.
QStringList OnlineOverview();

// One row of a table with bars.
struct Share {
    QString name;
    qint64 part = 0, whole = 0;
};
std::vector<Share> RookStyles();
std::vector<Share> PieceUse();

// The player's own counts, in the form in which the server gives everybody's.
QList<SenkeiRateDto> OwnOpenings();
// The best `rows` of them, best first.
std::vector<Share> MostUsedOpenings(const QList<SenkeiRateDto>& counts, int rows);
std::vector<Share> BestOpenings(const QList<SenkeiRateDto>& counts, int rows, int fewestWins);

}  // namespace RecordFigures
