#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// What the evaluator said of positions met lately. The search meets most of them again in its next pass, and
// the answer depends on the position alone, so it may outlive a search.
class SightCache {
public:
    struct Sight {
        int value = 0;
        bool matingDrop = false;
    };

    std::optional<Sight> Find(std::uint64_t key) const {
        const std::uint64_t entry = entries[key & kMask];
        if ((entry ^ key) & kCheckBits) return std::nullopt;
        const auto value = std::int16_t(entry & ~kCheckBits);
        return value == kMates ? Sight{0, true} : Sight{value, false};
    }

    void Store(std::uint64_t key, Sight sight) {
        if (!sight.matingDrop && (sight.value <= kMates || sight.value > INT16_MAX)) return;
        const auto value = sight.matingDrop ? kMates : std::int16_t(sight.value);
        entries[key & kMask] = (key & kCheckBits) | std::uint16_t(value);
    }

private:
    static constexpr std::uint64_t kMask = (1 << 16) - 1;
    // The key's bits above the value's; those below it choose the entry.
    static constexpr std::uint64_t kCheckBits = ~std::uint64_t(0xffff);
    static constexpr std::int16_t kMates = INT16_MIN;

    // An empty entry matches no key whose upper bits are not all zero. On the heap, as a search may run on a
    // thread with a small stack.
    std::vector<std::uint64_t> entries = std::vector<std::uint64_t>(kMask + 1);
};

}  // namespace Engine
