#pragma once

#include <array>
#include <optional>

#include "engine/position.h"

// Between the engine's own types and those of shogi_engine_api.h.
namespace Engine {

using MoveBytes = std::array<std::uint8_t, 5>;

// None unless it could occur in a game: known pieces, no more than a set has, a king each, and the side that
// has just moved not in check.
std::optional<Position> ReadPosition(const std::int16_t* board, const std::uint8_t* upperStand,
                                     const std::uint8_t* lowerStand, Side turn);

// None unless it is legal there.
Move ReadMove(const Position& position, const MoveBytes& bytes);
MoveBytes WriteMove(const Position& position, Move move);
Side MoverOf(const MoveBytes& bytes);

}  // namespace Engine
