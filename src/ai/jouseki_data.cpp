/*
 * Turns named opening lines into a book text and splits such a text into positions again.
 * OpeningLine::Read parses and validates the lines, JousekiData::FromLines replays them from the
 * start position and writes two rows for each new pair of position and move, and BookGroup::Split
 * cuts the rows at the markers.
 */
#include "ai/jouseki_data.h"

#include <QFile>
#include <set>
#include <stdexcept>

#include "kifu/codec/packed_kifu.h"
#include "rules/plain_text.h"
#include "rules/sfen_util.h"

namespace {

// Stands for the reply after the last move of a line, and reads as the zero move.
constexpr const char* kNoReply = "none";

}  // namespace

std::vector<OpeningLine> OpeningLine::Read(std::string_view source) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::string_view row : SplitLines(source)) {
        if (row.empty() || row.starts_with('#')) continue;
        if (row.starts_with('[') && row.ends_with(']')) {
            texts.emplace_back(row.substr(1, row.size() - 2), "");
        } else if (texts.empty()) {
            throw std::runtime_error("The opening book has moves before its first name");
        } else {
            // Moves may run over several rows; they are joined without spaces and validated once
            // the whole source is read.
            texts.back().second += ReplaceAll(row, " ", "");
        }
    }
    std::vector<OpeningLine> lines;
    for (const auto& [name, kifu] : texts) {
        PackedKifu::Replay replay = PackedKifu::Validate(kifu);
        if (!replay) throw std::runtime_error("Opening \"" + name + "\": " + replay.error);
        lines.push_back({name, std::move(replay.moves)});
    }
    return lines;
}

std::vector<OpeningLine> OpeningLine::BuiltIn() {
    QFile file(":/assets/book/openings.txt");
    if (!file.open(QFile::ReadOnly)) throw std::runtime_error("The opening book is missing");
    return Read(file.readAll().toStdString());
}

JousekiData JousekiData::FromLines(std::span<const OpeningLine> lines) {
    JousekiData data;
    std::set<std::pair<std::string, std::string>> entered;
    for (const auto& [name, moves] : lines) {
        Kyokumen kyokumen = Kyokumen::Start();
        for (std::size_t ply = 0; ply < moves.size(); ++ply) {
            const std::string key = SfenUtil::Kyokumen2Sfen(kyokumen, ply % 2);
            const std::string move = SfenUtil::TeUsi(moves[ply]);
            // The reply kept is that of the first line to play this move here. Lines A B C and A B
            // D give 6 rows and then 2 more, and B keeps the reply C.
            if (entered.emplace(key, move).second) {
                data.bookDB.push_back(std::string(BookGroup::kMarker) + key);
                data.bookDB.push_back(move + ' ' +
                                      (ply + 1 < moves.size() ? SfenUtil::TeUsi(moves[ply + 1]) : kNoReply));
            }
            // Played last, since the key must show the position before the move.
            kyokumen.Move(ply % 2, moves[ply]);
        }
    }
    return data;
}

std::vector<BookGroup> BookGroup::Split(std::span<const std::string> bookDB) {
    std::vector<BookGroup> groups;
    // Rows of marker, move, marker, move give lastLineIndex 1 and 3. Groups with equal keys are
    // not merged, and a marker without moves gives empty lines.
    for (int first = 0; first < std::ssize(bookDB);) {
        int end = first + 1;
        while (end < std::ssize(bookDB) && bookDB[end].find(kMarker) == std::string::npos) ++end;
        groups.push_back(
            {ReplaceAll(bookDB[first], kMarker, ""), bookDB.subspan(first + 1, end - first - 1), end - 1});
        first = end;
    }
    return groups;
}
