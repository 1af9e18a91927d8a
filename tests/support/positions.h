#pragma once

#include <ostream>
#include <span>
#include <string>

#include "rules/sfen_util.h"

// The position of an SFEN text, whoever is to move.
inline Kyokumen Position(std::string_view sfen) {
    int sengo = 0;
    return SfenUtil::Sfen2Kyokumen(sfen, sengo);
}

// Moves in the form "7776FU 3334FU".
inline std::string MovesText(std::span<const Te> moves) {
    std::string text;
    for (const Te& te : moves) text.append(text.empty() ? "" : " ").append(te.PrintData());
    return text;
}

inline void PrintTo(const Te& te, std::ostream* out) { *out << te.PrintData(); }
inline void PrintTo(const Kyokumen& kyokumen, std::ostream* out) {
    *out << SfenUtil::Kyokumen2Sfen(kyokumen, 0);
}
