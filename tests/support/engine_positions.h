/*
 * Turns the rules' positions and moves into the engine's by writing them in the exchange format
 * and letting the engine's own readers parse them. A position that the reader rejects throws at
 * value().
 */
#pragma once

#include "ai/engine/engine_formats.h"
#include "engine/formats.h"
#include "rules/sfen_util.h"

// Between the rules' types and those inside the engine.

inline Engine::Position InEngine(const Kyokumen& kyokumen, int sengo) {
    const auto [board, stands] = EnginePosition::Of(kyokumen);
    return Engine::ReadPosition(board.data(), stands[1].data(), stands[0].data(), sengo).value();
}

inline Engine::Position InEngine(std::string_view sfen) {
    int sengo = 0;
    // The parse sets sengo, so it must come before the call that passes it on.
    const Kyokumen kyokumen = SfenUtil::Sfen2Kyokumen(sfen, sengo);
    return InEngine(kyokumen, sengo);
}

inline Engine::Move InEngine(const Engine::Position& position, const Te& te) {
    return Engine::ReadMove(position, MOVE::FromTe(te).ToBytes());
}
