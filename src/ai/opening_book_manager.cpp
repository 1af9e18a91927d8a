/*
 * Keeps the book as a map from a position's SFEN text to its lines, and parses those lines into
 * moves only when a position is looked up. Loading is a coroutine that spreads over frames, or is
 * stepped to its end in one go. The developer routines read a text file instead, either to replace
 * the book or to write it out as the side to move sees it.
 */
#include "ai/opening_book_manager.h"

#include <fstream>

#include "platform/random.h"
#include "rules/plain_text.h"
#include "rules/rules_log.h"
#include "rules/sfen_util.h"

namespace {

constexpr int kLinesPerFrame = 150;
constexpr std::string_view kLineEnd = "\r\n";

std::vector<std::string> ReadDeveloperBook(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / "bookDB_csvTest.csv";
    // Binary mode keeps the carriage returns that the split below looks for, also where text mode
    // would drop them.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    const std::string text(std::istreambuf_iterator<char>(file), {});
    const std::vector<std::string_view> lines = SplitText(text, kLineEnd);
    return {lines.begin(), lines.end()};
}

// The group's text as the side to move sees it.
std::string SeenByMover(const BookGroup& group) {
    std::string key = group.key;
    std::vector<std::string> lines(group.lines.begin(), group.lines.end());
    // No SFEN piece letter is a w, so finding one means that the second player is to move. Groups
    // of the first player pass through unchanged.
    if (key.find('w') != std::string::npos) {
        int sengo = 0;
        Kyokumen kyokumen = SfenUtil::Sfen2Kyokumen(key, sengo);
        for (std::string& line : lines) {
            if (line.empty()) continue;
            // The move is read against the position as it still stands, which is why that is
            // turned only after the loop. Just the line's first move is written back; what follows
            // it is dropped.
            Te te = SfenUtil::SfenTe(kyokumen, SplitText(line, " ")[0], sengo);
            te.Reverse();
            line = SfenUtil::TeSfen(te);
        }
        kyokumen.Reverse();
        key = SfenUtil::Kyokumen2Sfen(kyokumen, 0);
    }
    std::string text = std::string(BookGroup::kMarker).append(key).append(kLineEnd);
    for (const std::string& line : lines) text.append(line).append(kLineEnd);
    return text;
}

}  // namespace

// Taking the lines by value lets the coroutine own them across its pauses. A lookup between two
// frames sees only the groups entered so far.
Routine OpeningBookManager::Load(std::vector<std::string> bookDB) {
    bookDbDictionary.clear();
    const std::vector<BookGroup> groups = BookGroup::Split(bookDB);
    for (const BookGroup& group : groups) {
        std::vector<std::string>& lines = bookDbDictionary[group.key];
        // Groups that share a key are joined, their lines in book order.
        lines.insert(lines.end(), group.lines.begin(), group.lines.end());
        // The pause comes where a group's last line index is a multiple of 150, such as 300, so it
        // depends on how the lines are grouped.
        if (group.lastLineIndex % kLinesPerFrame == 0) co_await NextFrame();
    }
}

void OpeningBookManager::LoadAtOnce(std::vector<std::string> bookDB) {
    for (Routine load = Load(std::move(bookDB)); !load.Done();) load.Step();
}

std::vector<std::array<Te, 2>> OpeningBookManager::GetOpeningBook(const Kyokumen& kyokumen, int sengo) {
    std::vector<std::array<Te, 2>> candidates;
    const auto found = bookDbDictionary.find(SfenUtil::Kyokumen2Sfen(kyokumen, sengo));
    if (found == bookDbDictionary.end()) return candidates;
    for (const std::string& line : found->second) {
        // Caught inside the loop, so that an unreadable line costs only itself and the rest of the
        // position's lines still count.
        try {
            const std::array<Te, 2> moves = SfenUtil::Sfen2Te(kyokumen, line, sengo);
            if (moves[0].IsWellFormed()) candidates.push_back(moves);
        } catch (const SfenError& error) {
            RulesLog::Write(error.what());
        }
    }
    return candidates;
}

MoveList OpeningBookManager::BookMoves(const Kyokumen& kyokumen, int sengo) {
    MoveList moves;
    for (const auto& [move, reply] : GetOpeningBook(kyokumen, sengo)) moves.push_back(move);
    return moves;
}

Te OpeningBookManager::ChooseBookMove(const Kyokumen& kyokumen, int sengo) {
    constexpr int kChoices = 2;
    const std::vector<std::array<Te, 2>> candidates = GetOpeningBook(kyokumen, sengo);
    if (candidates.empty()) return {};
    // The upper bound is exclusive: of three candidates, index 0 or 1 is drawn and never 2. A
    // single candidate is taken without drawing a number.
    return kyokumen.Normalize(candidates[candidates.size() > 1 ? Random::Range(0, kChoices) : 0][0]);
}

Routine OpeningBookManager::Initialize(std::filesystem::path dataFolder) {
    LoadAtOnce(ReadDeveloperBook(dataFolder));
    co_await NextFrame();
}

Routine OpeningBookManager::InitializeTest(std::filesystem::path dataFolder) {
    bookDbDictionary.clear();
    const std::vector<std::string> bookDB = ReadDeveloperBook(dataFolder);
    const std::vector<BookGroup> groups = BookGroup::Split(bookDB);
    std::string output;
    for (const BookGroup& group : groups) {
        output += SeenByMover(group);
        RulesLog::Write(std::to_string(group.lastLineIndex));
        co_await NextFrame();
    }
    // Nothing is written until the last group has been turned, so a run that stops midway leaves
    // the old file in place.
    TextSave(dataFolder, output);
}

void OpeningBookManager::TextSave(const std::filesystem::path& dataFolder, const std::string& txt) {
    const std::filesystem::path path = dataFolder / "_DebugObject/Jouseki.txt";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush in endl makes a failed write show in this test; left to the destructor it would go
    // unnoticed.
    if (!(file << txt << std::endl)) throw std::runtime_error("Cannot write " + path.string());
}
