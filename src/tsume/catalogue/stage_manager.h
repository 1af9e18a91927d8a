#pragma once

#include <QString>

#include "tsume/catalogue/catalogue_file.h"

// The built-in mate problems, one table for each difficulty. Stage n of a table is its element n - 1.
class StageManager {
public:
    using Stages = std::vector<TumeshogiData>;

    // The table that stage numbers refer to; null until one is chosen.
    const Stages* stageData = nullptr;

    // Reads the catalogue. When it is missing or damaged, it logs why and leaves every table empty.
    explicit StageManager(const QString& asset = "tsume/catalogue.tsv");
    StageManager(const StageManager&) = delete;
    StageManager& operator=(const StageManager&) = delete;

    // The run's one catalogue, which the screens reach through ShogiSingleton::stageManager. Read at the
    // first call.
    static StageManager& Shared();

    // Screens ask this before they open a problem.
    bool IsLoaded() const { return !tables[0].problems.empty(); }

    // The length of the current table.
    int STAGE_MAX() const { return stageData ? stageData->size() : 0; }
    // Makes the table of SaveData::NowDifficulty current, if there is one.
    void DifficulteChange();

    // Master's table is empty, and an unknown difficulty gives Easy's.
    const Stages& GetStageDirect(int dif) const;
    // For each stage 0 to 10; the daily run draws from 1 to 10 in turn. Master has none, and gives Easy's.
    const std::vector<int>& GetCategoryDirect(int dif) const { return TableOf(dif).categories; }

    static TumeshogiData GetTutorialTumeshogiData();

private:
    const CatalogueFile::Table& TableOf(int dif) const;

    CatalogueFile::Tables tables;
    const Stages stageDataMaster;
};
