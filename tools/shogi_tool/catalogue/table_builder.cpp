/*
 * Fills one table of problems with a single mate length and puts it in order. Some stages are
 * fixed by an asset file, and those without moves wait there for a fitting game; the others take
 * what Offer accepts. Arrange expects a full table, so Missing has to be 0 first. It draws from
 * Random, so the caller's seed decides the order.
 */
#include "tools/shogi_tool/catalogue/table_builder.h"

#include <algorithm>
#include <numeric>

#include "platform/assets.h"
#include "platform/random.h"
#include "rules/te.h"

using CatalogueFile::kCategoryCount;

namespace {

// Ids are this plus the game's number, clear of those of the fixed stages.
constexpr int kFirstId = 1'000'000;
// How far a problem may stray from its place by difficulty, as a share of the table. A strict order would be
// monotonous, and would leave the categories nothing to tell apart.
constexpr float kStray = 0.6f;

}  // namespace

TableBuilder::TableBuilder(int difficulty)
    : stageCount(CatalogueFile::kStageCounts[difficulty]),
      mateLength(CatalogueFile::MateLengthOf(difficulty)) {
    // Follows the order of the columns in the file, as the names serve as indices into a row.
    enum Column { Stage, Id, StartTurn, MateLength, Category, Plies, Kifu };
    for (const QStringList& row : Assets::ReadTable("tsume/fixed_stages.tsv")) {
        if (row[MateLength].toInt() != mateLength) continue;
        const std::string kifu = row[Kifu] == "-" ? "" : row[Kifu].toStdString();
        fixedStages.push_back({row[Stage].toInt(), row[Category].toInt(), row[Plies].toInt(),
                               TumeshogiData{row[Id].toInt(), row[StartTurn].toInt(), mateLength, kifu}});
    }
}

bool TableBuilder::Offer(const SourceGame& game, const MateChance& chance) {
    if (chance.plies != mateLength) return false;
    for (FixedStage& fixed : fixedStages) {
        // A waiting fixed stage goes first and takes either side's mates, but needs the exact
        // starting ply and a game long enough to cut its moves from.
        if (fixed.problem.kifu.empty() && fixed.problem.startTurn == chance.startTurn &&
            game.Plies() >= fixed.plies) {
            fixed.problem.kifu = game.kifu.substr(0, fixed.plies * Te::kTextLength);
            return true;
        }
    }
    // Free stages take only even starting plies, where Black is to move.
    if (chance.startTurn % 2 != 0 || FreeStages() == 0) return false;
    entries.push_back({{kFirstId + game.number, chance.startTurn, mateLength, game.kifu}, chance.difficulty});
    return true;
}

int TableBuilder::Missing() const {
    return FreeStages() + std::ranges::count_if(fixedStages, [](const FixedStage& fixed) {
               return fixed.problem.kifu.empty();
           });
}

std::vector<TableBuilder::Entry> TableBuilder::InStageOrder() const {
    std::vector<Entry> sorted = entries;
    std::ranges::stable_sort(sorted, {}, &Entry::difficulty);
    std::vector<std::pair<float, int>> places;
    for (int rank = 0; rank < std::ssize(sorted); ++rank) {
        // With 100 stages a problem moves back by up to 60 places: rank 0 with a draw of 58 comes
        // after rank 50 with a draw of 5.
        places.emplace_back(rank + Random::Range(0.f, kStray * stageCount), rank);
    }
    std::ranges::sort(places);

    std::vector<Entry> stages;
    for (const auto& [place, rank] : places) stages.push_back(sorted[rank]);
    for (const FixedStage& fixed : fixedStages) {
        // Relies on the fixed stages being listed in ascending order: inserting stage 3 after
        // stage 10 would push the latter to 11.
        stages.insert(stages.begin() + fixed.stage - 1,
                      {.problem = fixed.problem, .fixedCategory = fixed.category});
    }
    return stages;
}

CatalogueFile::Table TableBuilder::Arrange() const {
    const std::vector<Entry> stages = InStageOrder();
    CatalogueFile::Table table{.categories = std::vector<int>(stageCount)};
    for (const Entry& entry : stages) table.problems.push_back(entry.problem);
    for (int first = 0; first < stageCount; first += kCategoryCount) {
        std::vector<int> categories(kCategoryCount), open;
        std::iota(categories.begin(), categories.end(), 0);
        for (int index = first; index < std::min(first + kCategoryCount, stageCount); ++index) {
            if (const std::optional<int> fixed = stages[index].fixedCategory) {
                // A fixed category is taken out of the run's choice, so that the open stages share
                // the remaining ones.
                std::erase(categories, table.categories[index] = *fixed);
            } else {
                open.push_back(index);
            }
        }
        std::ranges::stable_sort(open, {}, [&](int index) { return stages[index].difficulty; });
        // The table's last run is short, and spreads over the categories.
        for (std::size_t rank = 0; rank < open.size(); ++rank) {
            // In a full run with distinct fixed categories this is one to one, the easiest stage
            // getting the lowest category. If 4 open stages faced 10 categories, they would get 0,
            // 2, 5 and 7.
            table.categories[open[rank]] = categories[rank * categories.size() / open.size()];
        }
    }
    return table;
}
