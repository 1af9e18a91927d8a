#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "rules/kyokumen.h"

// One opening strategy or castle, and the board pattern by which it is known.
struct SenkeiRow {
    // What a square must hold, as seen by a mover who sits in the first player's seat.
    struct Cell {
        Pos pos;
        KOMAINF koma = EMPTY;
        bool operator==(const Cell&) const = default;
    };

    int id = 0;
    std::array<QString, 3> names;  // Japanese, English, Chinese
    std::optional<Cell> trigger;   // the move that must complete it; none for any move
    int maxPly = 0;
    std::vector<Cell> pattern;

    // `after` is the position after the move `te` of `sengo`, and `ply` counts that move too.
    bool Matches(const Kyokumen& after, const Te& te, int sengo, int ply) const;
    // The Japanese name for a language that there is none for.
    const QString& Name(int language) const;
};

// The openings that the game recognises, from assets/tables/openings.tsv.
namespace SenkeiData {

// Ids below this are strategies, the others castles.
inline constexpr int kFirstCastleId = 200;
inline constexpr char kNoOpening[] = "戦型なし";

const std::vector<SenkeiRow>& Rows();
int LargestId();

// These give the first such row, or none.
const SenkeiRow* Find(int id);
const SenkeiRow* FindByName(const QString& nameInAnyLanguage);
const SenkeiRow* Recognise(const Kyokumen& after, const Te& te, int sengo, int ply,
                           const std::vector<int>& recognisedIds);

// Empty for an id that no row has.
QString Name(int id, int language);

}  // namespace SenkeiData
