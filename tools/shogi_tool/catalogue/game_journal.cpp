/*
 * Loads the complete games of an earlier run, then appends each newly played one as a line of
 * number, level, moves and end mark. `earlier` no longer changes after the constructor, so threads
 * read it without the lock, which guards the file.
 */
#include "tools/shogi_tool/catalogue/game_journal.h"

#include <sstream>

namespace {

// A line that lacks it was cut off.
constexpr std::string_view kEndMark = "end";

}  // namespace

GameJournal::GameJournal(const std::filesystem::path& path) : path(path) {
    std::ifstream old(path);
    for (std::string line; std::getline(old, line);) {
        SourceGame game;
        std::string mark;
        std::istringstream(line) >> game.number >> game.weakerLevel >> game.kifu >> mark;
        if (mark == kEndMark) earlier[game.number] = game;
    }
    std::filesystem::create_directories(path.parent_path());
    file.open(path, std::ios::app);
    Append("");  // closes a line that was cut off
}

SourceGame GameJournal::Game(int number) {
    if (earlier.contains(number)) return earlier.at(number);
    const SourceGame game = SourceGame::Play(number);
    Append(std::to_string(number) + ' ' + std::to_string(game.weakerLevel) + ' ' + game.kifu + ' ' +
           std::string(kEndMark));
    return game;
}

void GameJournal::Append(const std::string& line) {
    const std::lock_guard lock(writing);
    // std::endl flushes, so an interruption loses only games still being played.
    if (!(file << line << std::endl)) throw std::runtime_error("Cannot write " + path.string());
}
