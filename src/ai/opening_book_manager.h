#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "ai/jouseki_data.h"
#include "platform/routine.h"
#include "platform/run_long.h"
#include "rules/kyokumen.h"

// The one opening book of the run, for the built-in players. Once loaded, any thread may read it.
class OpeningBookManager {
public:
    // From SfenUtil::Kyokumen2Sfen to the book lines of that position.
    static inline std::unordered_map<std::string, std::vector<std::string>> bookDbDictionary;
    static inline const RunLong fresh{bookDbDictionary};

    // Replaces the book, over several frames: `co_await Load(JousekiData::BuiltIn().bookDB)`.
    static Routine Load(std::vector<std::string> bookDB);
    static void LoadAtOnce(std::vector<std::string> bookDB);

    // For each line of the position, the book move and the expected reply. Unreadable lines are skipped.
    // The position alone decides, however many moves led to it.
    static std::vector<std::array<Te, 2>> GetOpeningBook(const Kyokumen& kyokumen, int sengo);
    // The book moves alone.
    static MoveList BookMoves(const Kyokumen& kyokumen, int sengo);
    // The move that a computer player plays from the book, as the game plays it: one of the first two lines
    // at random (Random), or the zero move when the position has none.
    static Te ChooseBookMove(const Kyokumen& kyokumen, int sengo);

    // For developers, who keep a book text as "bookDB_csvTest.csv" in `dataFolder`. Files that cannot be
    // read or written throw std::runtime_error.

    // Replaces the book by that text.
    static Routine Initialize(std::filesystem::path dataFolder);
    // Empties the book and saves that text with the second player's positions turned about.
    static Routine InitializeTest(std::filesystem::path dataFolder);
    // Replaces "_DebugObject/Jouseki.txt".
    static void TextSave(const std::filesystem::path& dataFolder, const std::string& txt);
};
