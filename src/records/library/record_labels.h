#pragma once

#include "app/l10n/language.h"

// The words with which lists describe a finished game.
namespace RecordLabels {

struct ResultWords {
    Trilingual katiString, makeString, hikiwakeString;
};

// "Player" for a person, and for a level that has no name.
QString Opponent(int level);
// The user's side; the sides of a handicap game have other names.
QString Side(int order, int teai = 0);
// Draws are stored as -1 in the log and as 2 in a saved game; a result that is none shows "-".
QString Result(int result, const ResultWords& words);
bool Won(int result);

}  // namespace RecordLabels
