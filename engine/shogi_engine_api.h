#pragma once

#include <stdint.h>

// The search engine's interface. Instances share nothing.
//
// A board is 256 cells, row * 16 + column, with rows and columns 1 to 9 as the first player (side 0, the
// lower side) sees them. Pieces are 1 to 8 (pawn, lance, knight, silver, gold, bishop, rook, king), plus 8
// when promoted, plus 128 for the upper side. A stand is 8 counts by piece. A move is origin (255 for a
// drop), destination, 8 if it promotes, the piece before the move and the piece taken: as five bytes, or as
// 16-bit values with a sixth that is not used. Truth values are 32-bit integers.
//
// GetSituation, FindMove and GetMoves may run on another thread, on the copy of the game that UpdateBoard
// made. Meanwhile only the record's functions, GetEngineThinkProgress and StopSearch may be called.
extern "C" {

// What AddMoveToKifu can say of a position. This engine tells the first two.
enum {
    KR_OTE_ONOPP = 1,   // check
    KR_TUMI_ONOPP = 2,  // mate
    KR_TUMI_ONCOM = 3,
    KR_SENITITE = 4,
    KR_JISHOGI = 5,
    KR_UTIHU_TUME = -2,
};

// Null when there is no memory. Each engine draws its own seed.
void* ConstructEngine(void);
int32_t DeleteEngine(void* engine);
// Engines of the same seed choose alike, unless a time limit cuts in. A caller may do without it.
void SeedEngine(void* engine, uint32_t seed);

// Lines of play from the even start position, as five-byte moves; five zeros end each line. False, and no
// book, when the data is damaged.
int32_t SetJongJokData(void* engine, const uint8_t* data, int32_t length);
// 1 plays from the book and 0 does not.
void SetJosekiMode(void* engine, int32_t mode);
// 1 to 10.
void SetComLevel(void* engine, int32_t level);

// The record. A move overwrites what stood in its place; `index` counts from 0 and `nCounter` from 1.
void SetKifuMove(void* engine, int32_t index, const uint8_t* move);
void GetKifuMove(void* engine, int32_t index, uint8_t* move);
// The board and the stands are those after the move; with `judge` it returns what they amount to, or 0.
int32_t AddMoveToKifu(void* engine, const int16_t* move, int32_t nCounter, const int16_t* board,
                      const uint8_t* upperStand, const uint8_t* lowerStand, int32_t judge);

// Sets the position to think about: this one after the record's first `nCounter` moves. If one of them is
// illegal there is nothing to think about. It also resets the progress and forgets an earlier StopSearch.
void UpdateBoard(void* engine, const int16_t* board, const uint8_t* upperStand, const uint8_t* lowerStand,
                 int32_t nCounter, int32_t reserved1, int32_t reserved2, int32_t firstSide);

// A quick value for `side`: a pawn is about 100, and a forced mate is 10000.
int32_t GetSituation(void* engine, int32_t depth, int32_t side);
// Searches at the current level.
void FindMove(void* engine, int32_t side);
// The move found, all zeros when `side` has none or is not to move; `result` gets its value and depth.
int32_t GetMoves(void* engine, int16_t* move, int32_t* result, int32_t side);

// 0 to 100.
int32_t GetEngineThinkProgress(void* engine);
// Makes searches return at once with the best they have, until the next UpdateBoard. A caller may do
// without it, and then waits for a search to end.
void StopSearch(void* engine);
}
