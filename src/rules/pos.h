#pragma once

// A displacement on the board.
struct Direction {
    int dan = 0;
    int suji = 0;

    constexpr Direction() = default;
    constexpr Direction(int dan, int suji) : dan(dan), suji(suji) {}

    constexpr bool IsZero() const { return dan == 0 && suji == 0; }
    constexpr Direction operator-() const { return {-dan, -suji}; }
    bool operator==(const Direction&) const = default;
};

// A square of the standard board turned by 180 degrees: dan = 10 - rank, suji = 10 - file. The first player
// moves towards higher dan. (0, 0) is "nowhere": the origin of a drop, or a piece that was not found.
struct Pos {
    int dan = 0;
    int suji = 0;

    constexpr Pos() = default;
    constexpr Pos(int dan, int suji) : dan(dan), suji(suji) {}

    constexpr bool OnBoard() const { return dan >= 1 && dan <= 9 && suji >= 1 && suji <= 9; }
    constexpr Pos operator+(Direction d) const { return {dan + d.dan, suji + d.suji}; }
    constexpr Pos operator-(Direction d) const { return {dan - d.dan, suji - d.suji}; }
    constexpr Pos operator-(Pos other) const { return {dan - other.dan, suji - other.suji}; }
    bool operator==(const Pos&) const = default;
};
