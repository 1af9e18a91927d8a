#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/te.h"

// A named line of play from the even start position.
struct OpeningLine {
    std::string name;
    std::vector<Te> moves;  // in generated form

    // Reads the format of assets/book/openings.txt. Throws std::runtime_error, naming the line, at a move
    // that is not legal.
    static std::vector<OpeningLine> Read(std::string_view source);
    // The lines of that file.
    static std::vector<OpeningLine> BuiltIn();
};

// An opening book as text: "sfen " and a position's key, then for each book move there a line with the move
// and the expected reply in USI notation.
struct JousekiData {
    std::vector<std::string> bookDB;

    // A position's moves stand in the order in which the lines first play them.
    static JousekiData FromLines(std::span<const OpeningLine> lines);
    static JousekiData BuiltIn() { return FromLines(OpeningLine::BuiltIn()); }
};

// A position of a book text, with its lines. They point into the text.
struct BookGroup {
    static constexpr std::string_view kMarker = "sfen ";

    std::string key;
    std::span<const std::string> lines;
    int lastLineIndex = 0;

    // The first line of the text starts a group whatever it holds.
    static std::vector<BookGroup> Split(std::span<const std::string> bookDB);
};
