#pragma once

#include <QString>

// What screens do alike with a player's name and standing.
namespace PlayerProfile {

// Stores the name and uploads the profile; false for an empty name or one with a refused character, or when
// the device could not store it (and the player has been told why).
bool StoreName(const QString& name);
// Sends the stored name to the rankings, once the server has issued an id.
void RenameInRankings();

// In the interface language. The numbers may be another player's, and so anything.
QString RankText(int rank);
QString RateText(int rate);
QString GamesText(int games, int wins);
// What follows a count of games: one game reads in the singular.
QString GamesWord(qint64 games);
QString WinShareText(int games, int wins);
QString StreakText(int streak);

}  // namespace PlayerProfile
