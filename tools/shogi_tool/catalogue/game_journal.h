#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "tools/shogi_tool/catalogue/source_game.h"

// Keeps each game on disk as soon as it is over, so that an interrupted run goes on where it stopped.
class GameJournal {
public:
    // Throws std::runtime_error when the file cannot be written.
    explicit GameJournal(const std::filesystem::path& path);

    // The game of an earlier run, or else one played now. Any thread may call it.
    SourceGame Game(int number);

private:
    void Append(const std::string& line);

    const std::filesystem::path path;
    std::map<int, SourceGame> earlier;
    std::mutex writing;
    std::ofstream file;
};
