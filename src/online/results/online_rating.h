#pragma once

#include "persistence/wire/online_records.h"

// What a rated game does to the two players. Each device works this out for itself.
namespace OnlineRating {

// As the battle log stores them.
enum Result { Won, Lost, Drawn, Disconnected };

// Without the newcomer's bonus.
int Change(int ownRate, int enemyRate, Result result);
// For a win, by the games played before it.
int NewcomerBonus(int games, int ownRate, int enemyRate);

// Writes the game into the player's rating, rank, counts, streak and battle log.
void Book(Result result, int enemyRank, int enemyRate);
// The same, and brings `enemy` up to date for the result screen.
void Settle(Result result, OnlineDto& enemy);

}  // namespace OnlineRating
