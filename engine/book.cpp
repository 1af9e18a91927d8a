/*
 * Replays lines of five-byte move records from the starting position and files each move under the
 * key of the position before it, for a random pick later.
 */
#include "engine/book.h"

#include <algorithm>

#include "engine/formats.h"

namespace Engine {

bool Book::Load(std::span<const std::uint8_t> data) {
    movesByKey.clear();
    Position position = Position::Start();
    for (MoveBytes bytes; data.size() >= bytes.size(); data = data.subspan(bytes.size())) {
        std::copy_n(data.begin(), bytes.size(), bytes.begin());
        if (bytes == MoveBytes{}) {
            position = Position::Start();
            continue;
        }
        const Move move = ReadMove(position, bytes);
        if (!move) break;
        movesByKey[position.Key()].push_back(move);
        position.Play(move);
    }
    // Bytes are left over after an illegal move or a cut-off record.
    if (!data.empty()) movesByKey.clear();
    return data.empty();
}

Move Book::Choose(const Position& position, std::uint64_t random) const {
    const auto found = movesByKey.find(position.Key());
    // Entries come into being only with a push_back, so the size is never zero.
    return found == movesByKey.end() ? Move() : found->second[random % found->second.size()];
}

}  // namespace Engine
