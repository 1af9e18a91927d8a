#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ai/jouseki_data.h"
#include "rules/kyokumen_util.h"

// Positions and moves as the search engine's interface takes them. A cell's index is row * 16 + column, with
// the first player, the lower side, at the bottom. Piece codes are those of EngineKoma.
using EngineBoard = std::array<std::int16_t, 256>;
// The pieces in hand, by code & 7.
using EngineStand = std::array<std::uint8_t, 8>;

namespace EngineFormat {

inline constexpr int kRowLength = 16;
inline constexpr int kBorder = 255;
inline constexpr int kFromStand = 255;
inline constexpr int kPromoted = 8;
inline constexpr int kUpperSide = 128;

constexpr int Row(int cell) { return cell / kRowLength; }
constexpr int Column(int cell) { return cell % kRowLength; }
constexpr int CellOf(Pos pos) { return (10 - pos.dan) * kRowLength + pos.suji; }
constexpr Pos PosOf(int cell) { return {10 - Row(cell), Column(cell)}; }

constexpr int SideOf(int koma) { return (koma & kUpperSide) != 0; }
constexpr KOMAINF KindOf(int koma) { return KOMAINF(koma & 15); }
constexpr int StandIndex(int koma) { return koma & 7; }

// The engine's opening data, the content of assets/joseki/joseki.dat.
std::vector<std::uint8_t> JosekiData(std::span<const OpeningLine> lines);

}  // namespace EngineFormat

struct MOVE {
    using KOMA = EngineKoma;
    using Bytes = std::array<std::uint8_t, 5>;

    std::int16_t nSrcPos = 0;  // kFromStand for a drop; negative for the code that ends a game
    std::int16_t nDstPos = 0;
    std::int16_t nNaru = 0;     // kPromoted or 0
    std::int16_t nSrcKind = 0;  // before the move
    std::int16_t nDstKind = 0;  // what it captures
    std::int16_t nProperty = 0;

    static MOVE FromTe(const Te& te);
    // Its `capure` is the captured piece's kind, without owner or promotion.
    Te ToTe() const;
    Bytes ToBytes() const;

    void ResetVal() { *this = {}; }
    bool IsNone() const { return nSrcPos == 0 && nDstPos == 0; }
    bool IsDrop() const { return nSrcPos == EngineFormat::kFromStand; }
    bool IsEndCode() const { return nSrcPos < 0; }
    bool operator==(const MOVE&) const = default;
};

struct EnginePosition {
    EngineBoard board{};
    std::array<EngineStand, 2> stands{};  // by side: lower, upper

    static EnginePosition Of(const Kyokumen& kyokumen);

    // Both trust a move of the record, and pass over an end code.
    void Redo(const MOVE& move);
    void Undo(const MOVE& move);

    bool operator==(const EnginePosition&) const = default;
};
