#pragma once

#include <vector>

#include "engine/pieces.h"

namespace Engine {

// What a search has found out about positions, which the next one may go on with.
class TranspositionTable {
public:
    enum Bound : std::uint8_t { AtMost = 1, AtLeast = 2, Exact = AtMost | AtLeast };

    struct Entry {
        std::uint64_t key = 0;
        Move move;
        std::int16_t value = 0;
        std::int8_t depth = 0;
        Bound bound = Exact;
        // The position's first sight, noise included; meaningless in check.
        std::int16_t sight = 0;
    };

    // Unless it goes on, forgets everything at no cost by giving every position another key. A small search
    // keeps to a part of the table, which then stays in the processor's cache.
    void StartSearch(std::uint64_t nodeBudget, bool goesOn) {
        if (!goesOn) salt = Scramble(salt + 1);
        mask = std::bit_floor(std::min<std::uint64_t>(kEntriesPerNode * nodeBudget, kMostEntries)) - 1;
        if (entries.size() <= mask) entries.resize(mask + 1);
    }

    const Entry* Find(std::uint64_t key) const {
        const Entry& entry = entries[key & mask];
        return entry.key == (key ^ salt) ? &entry : nullptr;
    }

    void Store(Entry entry) {
        Entry& slot = entries[entry.key & mask];
        entry.key ^= salt;
        if (!entry.move && slot.key == entry.key) entry.move = slot.move;
        slot = entry;
    }

private:
    static constexpr std::uint64_t kMostEntries = 1 << 21;
    // Room for the last search's findings as well, which the next one goes on with.
    static constexpr std::uint64_t kEntriesPerNode = 8;

    std::vector<Entry> entries;
    std::uint64_t mask = 0;
    std::uint64_t salt = 0;
};

}  // namespace Engine
