// Generates the king-piece table from what a player knows about castles and attacks. A pawn is worth 87.
// After a change, play `shogi-tool match cpu7 cpu7-material` to see what it did.

#include "ai/kp.h"

#include <algorithm>
#include <cstdlib>

#include "rules/kyokumen_util.h"

namespace {

constexpr int kLowest = -278;
constexpr int kHighest = 337;

// 0 on the edge files, 4 in the centre. Nothing below tells left from right.
int FromEdge(Pos pos) { return std::min(pos.suji - 1, 9 - pos.suji); }

// By rank from the king's own side, then by FromEdge. The slope leads from the start square into a castle on
// either wing, and the open middle of the board is worst. A king that has got through into the far camp is no
// longer scored for its place, only in the middle of the second-last rank.
// clang-format off
constexpr int kKingPlace[9][5] = {
    { -32,  -10,  -22,  -60, -100},
    { -20,   20,    0,  -50, -100},
    { -60,  -40,  -60, -100, -135},
    {-120, -115, -135, -165, -185},
    {-150, -150, -170, -190, -200},
    {-120, -120, -140, -160, -170},
    { -40,  -40,  -60,  -80,  -90},
    {   0,    0,    0,  -10,  -20},
    {   0,    0,    0,    0,    0}};

// Percentages by the piece's place relative to the king: rows from two ranks behind it to five ahead, columns
// by the files between them. Further away there is no effect.
constexpr int kRanksBehind = 2;
using Surroundings = int[8][5];

constexpr Surroundings kShelter = {
    { 20,  20,  10,   0,  0},
    { 65,  85,  60,  20,  0},
    {  0, 100,  70,  30,  5},
    {100, 100,  75,  30,  5},
    { 65,  65,  50,  25,  5},
    { 30,  30,  25,  10,  0},
    { 10,  10,   5,   0,  0},
    {  0,   0,   0,   0,  0}};

constexpr Surroundings kDanger = {
    { 45,  40,  30,  10,  0},
    { 60,  65,  60,  25,  5},
    {  0,  80,  80,  35, 10},
    { 90,  95,  85,  40, 10},
    {100, 100,  70,  35, 10},
    { 65,  60,  45,  25,  8},
    { 35,  32,  25,  15,  5},
    { 15,  15,  10,   5,  0}};
// clang-format on

// By FromEdge of the king: guards count in full only once it has left the centre.
constexpr int kCastlePercent[5] = {100, 100, 95, 80, 58};

struct Traits {
    int guard;                   // its worth in the best place beside its own king
    int threat;                  // its worth in the best place near the other king
    std::array<int, 9> advance;  // by rank from its own side, wherever the kings are
};

// clang-format off
constexpr std::pair<KOMAINF, Traits> kTraits[] = {
    {FU, { 24,  60, {  0, -12,   0,   5,  10,  16,  12,   5,   0}}},
    {KY, { 20,  60, {  8,   2,  -4,  -8, -12, -16, -24, -40,   0}}},
    {KE, { 20,  80, {  0, -10,   8,  10,   4,   0, -20,   0,   0}}},
    {GI, { 68, 140, {-12,   0,  10,  18,  20,  16,   4, -16, -40}}},
    {KI, { 80, 170, {  0,   4,   0, -10, -20, -24, -24, -36, -56}}},
    {KA, { 10,  60, { -4,   0,   6,  12,  14,  10,   6,   0,  -8}}},
    {HI, {-36,  80, {  6,   6,  -6,   6,   0,   4,  30,  40,  40}}},
    {UM, { 90, 130, {  0,  10,  20,  24,  28,  20,  10,   0, -16}}},
    {RY, { 10, 140, {  0,   0,   0,   6,  10,  14,  30,  36,  30}}}};
// clang-format on

// By FromEdge: generals and bishops want room, and a knight on the edge has only one jump.
constexpr int kCentre[5] = {-14, -3, 0, 2, 4};
// A rook bears on the king from afar: by the files or ranks between them, whichever are fewer.
constexpr int kRookOnLine[3] = {36, 24, 8};
// A lance on the king's file or the next, ahead of it.
constexpr int kLanceOnFile[2] = {24, 12};
// The pawn that opens the bishop's diagonal, and those that lead an attack on the wing away from the castle.
constexpr int kThirdFilePawn = 10;
constexpr int kAttackingPawnPerRank = 5;
constexpr int kAttackingWingFiles = 4;

int Percent(const Surroundings& table, Pos offset) {
    const int row = offset.dan + kRanksBehind;
    const int column = std::abs(offset.suji);
    return row >= 0 && row < std::ssize(table) && column < std::ssize(table[0]) ? table[row][column] : 0;
}

int Development(KOMAINF koma, Pos king, Pos pos) {
    if (koma == KY || koma == HI || koma == RY) return 0;
    if (koma != FU) return kCentre[FromEdge(pos)];
    const int pushed = std::clamp(pos.dan - 3, 0, 3);
    if (pushed == 0 || FromEdge(pos) == 0) return 0;
    const bool attacks = std::abs(pos.suji - king.suji) >= kAttackingWingFiles;
    return (FromEdge(pos) == 2 ? kThirdFilePawn : 0) + (attacks ? pushed * kAttackingPawnPerRank : 0);
}

int OwnPieceValue(KOMAINF koma, const Traits& traits, Pos king, Pos pos) {
    const int shelter = traits.guard * Percent(kShelter, pos - king) * kCastlePercent[FromEdge(king)] / 10000;
    return shelter + traits.advance[pos.dan - 1] + Development(koma, king, pos);
}

int EnemyPieceThreat(KOMAINF koma, const Traits& traits, Pos king, Pos pos) {
    const Pos offset = pos - king;
    const int files = std::abs(offset.suji);
    const int lines = std::min(files, std::abs(offset.dan));
    // These three only move forwards, and are harmless once past the king.
    if ((koma == FU || koma == KY || koma == KE) && offset.dan < 0) return 0;
    int threat = traits.threat * Percent(kDanger, offset) / 100;
    if ((koma == HI || koma == RY) && lines < std::ssize(kRookOnLine)) threat += kRookOnLine[lines];
    if (koma == KY && files < std::ssize(kLanceOnFile)) threat += kLanceOnFile[files];
    return threat;
}

void Generate(KP::Table& table) {
    for (Pos king : kSquares) {
        const auto set = [&](KOMAINF koma, Pos pos, int value) {
            table[KP::Index(KP::komaDictionary[koma], KyokumenUtil::Pos2Idx(king),
                            KyokumenUtil::Pos2Idx(pos))] = std::clamp(value, kLowest, kHighest);
        };
        set(OU, king, kKingPlace[king.dan - 1][FromEdge(king)]);
        for (const auto& [koma, traits] : kTraits) {
            for (Pos pos : kSquares) {
                if (pos == king) continue;
                set(koma, pos, OwnPieceValue(koma, traits, king, pos));
                set(WithOwner(1, koma), pos, -EnemyPieceThreat(koma, traits, king, pos));
            }
        }
    }
}

}  // namespace

const KP::Table& KP::kp() {
    static const Table& generated = []() -> const Table& {
        static Table table;
        Generate(table);
        return table;
    }();
    return generated;
}

const KP::Table& KP::AllZero() {
    static Table table;
    return table;
}
