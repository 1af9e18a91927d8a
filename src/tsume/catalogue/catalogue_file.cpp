/*
 * Turns the text of the mate problem catalogue into tables and back. Read walks the lines with one
 * running index: the header, then the fixed count of stages for each difficulty, then the end.
 * AddStage parses and checks a single line, and a failed check throws, so a caller gets whole
 * tables or none. Write puts out the same columns in the same order.
 */
#include "tsume/catalogue/catalogue_file.h"

#include <charconv>
#include <stdexcept>

#include "rules/plain_text.h"
#include "rules/te.h"

namespace {

constexpr std::string_view kHeader = "id\tstartTurn\tte_num\tcategory\tkifu";
enum Column { Id, StartTurn, MateLength, Category, Kifu, kColumnCount };

// Negative for what is no natural number.
int NumberIn(std::string_view text) {
    // from_chars leaves this untouched when it finds no number or one too large, so both cases
    // give -1. A text such as "12x" parses, but stops before its end and gives -1 too.
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return end == text.data() + text.size() ? number : -1;
}

// Replaying every game would take too long at start-up; this much keeps its moves inside the board's array.
bool HasSoundSquares(std::string_view kifu) {
    if (kifu.size() % Te::kTextLength != 0) return false;
    const auto isDigit = [](char letter, char least) { return letter >= least && letter <= '9'; };
    // The length check above comes first, so that each step here has a whole move to read. The
    // first two digits may be 0, as in the drop "0086FU", but a target square needs 1 to 9 in
    // both.
    for (const char* move = kifu.data(); move != kifu.data() + kifu.size(); move += Te::kTextLength) {
        if (!isDigit(move[0], '0') || !isDigit(move[1], '0') || !isDigit(move[2], '1') ||
            !isDigit(move[3], '1')) {
            return false;
        }
    }
    return true;
}

bool AddStage(std::string_view line, int mateLength, CatalogueFile::Table& table) {
    const std::vector<std::string_view> cells = SplitText(line, "\t");
    if (cells.size() != kColumnCount) return false;
    // The row is appended before it is checked, so a false result leaves it in the table; Read
    // then throws and drops the tables. The reference holds because no other problem is added
    // before the return.
    const TumeshogiData& problem =
        table.problems.emplace_back(NumberIn(cells[Id]), NumberIn(cells[StartTurn]),
                                    NumberIn(cells[MateLength]), std::string(cells[Kifu]));
    const int category = table.categories.emplace_back(NumberIn(cells[Category]));
    // At least one move must follow the start: a game of 40 moves allows a startTurn of 0 to 39.
    // This also rejects an empty game, which HasSoundSquares would accept.
    return problem.id >= 0 && problem.te_num == mateLength && category >= 0 &&
           category < CatalogueFile::kCategoryCount && problem.startTurn >= 0 &&
           problem.startTurn < int(problem.kifu.size() / Te::kTextLength) && HasSoundSquares(problem.kifu);
}

}  // namespace

CatalogueFile::Tables CatalogueFile::Read(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::size_t index = 0;
    const auto require = [&](bool holds, const char* fault) {
        if (!holds) throw std::runtime_error("line " + std::to_string(index + 1) + " is " + fault);
    };
    require(!lines.empty() && lines[index] == kHeader, "not the header");
    Tables tables;
    for (int difficulty = 0; difficulty < std::ssize(tables); ++difficulty) {
        tables[difficulty].problems.reserve(kStageCounts[difficulty]);
        for (int stage = 0; stage < kStageCounts[difficulty]; ++stage) {
            require(++index < lines.size(), "missing");
            require(AddStage(lines[index], MateLengthOf(difficulty), tables[difficulty]), "damaged");
        }
    }
    // The index still stands on the last stage, so one step further must be the end of the text.
    require(++index == lines.size(), "one too many");
    return tables;
}

std::string CatalogueFile::Write(const Tables& tables) {
    std::string text = std::string(kHeader) + '\n';
    for (const auto& [problems, categories] : tables) {
        for (std::size_t index = 0; index < problems.size(); ++index) {
            const TumeshogiData& problem = problems[index];
            for (int number : {problem.id, problem.startTurn, problem.te_num, categories[index]}) {
                text += std::to_string(number) + '\t';
            }
            text += problem.kifu + '\n';
        }
    }
    return text;
}
