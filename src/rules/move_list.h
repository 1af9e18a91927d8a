#pragma once

#include <algorithm>
#include <memory>

#include "rules/te.h"

// The moves of one position, held in place so that a search allocates nothing. No position of a game has
// more than 593; moves beyond the capacity are left out.
class MoveList {
public:
    using value_type = Te;
    static constexpr int kCapacity = 600;

    MoveList() {}
    MoveList(const MoveList& other) { *this = other; }
    MoveList& operator=(const MoveList& other) {
        if (this != &other) std::ranges::copy(other, teBuf);
        teNum = other.teNum;
        return *this;
    }

    void push_back(const Te& te) {
        if (teNum < kCapacity) std::construct_at(teBuf + teNum++, te);
    }
    void erase(Te* te) {
        std::copy(te + 1, end(), te);
        --teNum;
    }
    // Keeps at most the first `count` moves.
    void Truncate(int count) { teNum = std::clamp(count, 0, teNum); }
    void clear() { teNum = 0; }

    int size() const { return teNum; }
    bool empty() const { return teNum == 0; }
    bool contains(const Te& te) const { return std::find(begin(), end(), te) != end(); }
    Te& operator[](int index) { return teBuf[index]; }
    const Te& operator[](int index) const { return teBuf[index]; }
    Te* begin() { return teBuf; }
    Te* end() { return teBuf + teNum; }
    const Te* begin() const { return teBuf; }
    const Te* end() const { return teBuf + teNum; }

private:
    int teNum = 0;
    // The union leaves the entries uninitialised: clearing them would cost more than generating the moves.
    union {
        Te teBuf[kCapacity];
    };
};
