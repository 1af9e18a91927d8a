/*
 * Reads the openings table once and finds rows by id, name or board position. Patterns are stored
 * from the first player's seat, and SenkeiRow::Matches turns them round for the second. Every
 * search goes through FirstRow, so where several rows fit, the order of the table decides.
 */
#include "tables/senkei_data.h"

#include <algorithm>

#include "platform/assets.h"
#include "rules/kyokumen_util.h"

namespace {

enum Column { kId, kJapanese, kEnglish, kChinese, kTrigger, kMaxPly, kOwn, kOpposing, kEmpty };

// Reads "99KY 89KE", bare squares for empty ones, or "-" for none.
std::vector<SenkeiRow::Cell> ReadCells(const QString& column, int side = 0) {
    // The first two characters are the square and the rest is the piece: "99KY" puts KY on 99,
    // while "99" alone demands an empty square. "-" has to be caught first, since it is too short
    // for substr(2).
    std::vector<SenkeiRow::Cell> cells;
    if (column == "-") return cells;
    for (const QString& word : column.split(' ')) {
        const std::string text = word.toStdString();
        const std::string piece = text.substr(2);
        cells.push_back({KyokumenUtil::ConvertPos(text),
                         piece.empty() ? EMPTY : KyokumenUtil::ConvertKomaInf(piece, side)});
    }
    return cells;
}

SenkeiRow ReadRow(const QStringList& columns) {
    SenkeiRow row{.id = columns.at(kId).toInt(),
                  .names = {columns.at(kJapanese), columns.at(kEnglish), columns.at(kChinese)},
                  .maxPly = columns.at(kMaxPly).toInt()};
    // Only the first cell of the column counts; "-" leaves the trigger unset.
    if (const auto trigger = ReadCells(columns.at(kTrigger)); !trigger.empty()) row.trigger = trigger.front();
    // Own, opposing and empty squares end up in one pattern, because a match compares them all
    // alike. Side 1 marks the opposing pieces.
    for (const auto& cells :
         {ReadCells(columns.at(kOwn)), ReadCells(columns.at(kOpposing), 1), ReadCells(columns.at(kEmpty))}) {
        row.pattern.insert(row.pattern.end(), cells.begin(), cells.end());
    }
    return row;
}

const SenkeiRow* FirstRow(auto wanted) {
    const auto row = std::ranges::find_if(SenkeiData::Rows(), wanted);
    return row == SenkeiData::Rows().end() ? nullptr : &*row;
}

}  // namespace

bool SenkeiRow::Matches(const Kyokumen& after, const Te& te, int sengo, int ply) const {
    // For the second player both the square and the owner are switched, so one row serves either
    // side.
    const auto onBoard = [sengo](Cell cell) {
        return sengo == 0 ? cell
                          : Cell{KyokumenUtil::ReversePos(cell.pos), KyokumenUtil::SwitchOwner(cell.koma)};
    };
    // Built from the piece as it stands after the move, with the mover as owner, to be comparable
    // with the turned trigger.
    const Cell moved{te._to, WithOwner(sengo, WithoutOwner(te.KomaAfterMove()))};
    if (ply > maxPly || (trigger && onBoard(*trigger) != moved)) return false;
    // Each cell is turned by onBoard before the comparison. Squares that the pattern doesn't name
    // may hold anything.
    return std::ranges::all_of(
        pattern, [&](Cell cell) { return after.At(cell.pos) == cell.koma; }, onBoard);
}

const QString& SenkeiRow::Name(int language) const {
    // Index 0 is Japanese, so both -1 and 3 give that name.
    return names[language >= 0 && language < std::ssize(names) ? language : 0];
}

const std::vector<SenkeiRow>& SenkeiData::Rows() {
    static const std::vector<SenkeiRow> rows = [] {
        std::vector<SenkeiRow> read;
        for (const QStringList& columns : Assets::ReadTable("tables/openings.tsv"))
            read.push_back(ReadRow(columns));
        return read;
    }();
    return rows;
}

// Needs at least one row, as the largest is read directly.
int SenkeiData::LargestId() { return std::ranges::max_element(Rows(), {}, &SenkeiRow::id)->id; }

const SenkeiRow* SenkeiData::Find(int id) {
    return FirstRow([id](const SenkeiRow& row) { return row.id == id; });
}

const SenkeiRow* SenkeiData::FindByName(const QString& nameInAnyLanguage) {
    return FirstRow(
        [&](const SenkeiRow& row) { return std::ranges::count(row.names, nameInAnyLanguage) > 0; });
}

const SenkeiRow* SenkeiData::Recognise(const Kyokumen& after, const Te& te, int sengo, int ply,
                                       const std::vector<int>& recognisedIds) {
    // Skipping ids already recognised lets a later row that also fits be found on a following
    // call.
    return FirstRow([&](const SenkeiRow& row) {
        return std::ranges::count(recognisedIds, row.id) == 0 && row.Matches(after, te, sengo, ply);
    });
}

QString SenkeiData::Name(int id, int language) {
    const SenkeiRow* row = Find(id);
    return row ? row->Name(language) : QString("");
}
