#pragma once

#include <optional>

#include "tools/shogi_tool/catalogue/source_game.h"
#include "tsume/catalogue/catalogue_file.h"

// Collects the problems of one difficulty and puts them in order.
class TableBuilder {
public:
    // Starts with that difficulty's rows of assets/tsume/fixed_stages.tsv.
    explicit TableBuilder(int difficulty);

    // Whether it had a place for the chance.
    bool Offer(const SourceGame& game, const MateChance& chance);
    // How many problems it still needs.
    int Missing() const;

    // Of a full table. Stages grow harder on the whole, and each run of eleven has every category once, the
    // hardest problem the highest. It draws from Random.
    CatalogueFile::Table Arrange() const;

private:
    struct FixedStage {
        int stage;
        int category;
        int plies;
        TumeshogiData problem;  // without moves until a game for it is found
    };
    struct Entry {
        TumeshogiData problem;
        double difficulty = 0;
        std::optional<int> fixedCategory;
    };

    int FreeStages() const { return stageCount - fixedStages.size() - entries.size(); }
    std::vector<Entry> InStageOrder() const;

    int stageCount;
    int mateLength;
    std::vector<FixedStage> fixedStages;
    std::vector<Entry> entries;
};
