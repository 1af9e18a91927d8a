#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "persistence/storage/save_data.h"
#include "tsume/catalogue/tumeshogi_data.h"

// The format of assets/tsume/catalogue.tsv: a header line, then the stages of Easy, Normal and Hard in order.
namespace CatalogueFile {

inline constexpr int kCategoryCount = 11;
inline constexpr const auto& kStageCounts = SaveData::StageCounts;

constexpr int MateLengthOf(int difficulty) { return 2 * difficulty + 1; }

struct Table {
    std::vector<TumeshogiData> problems;
    std::vector<int> categories;  // one for each problem
};
using Tables = std::array<Table, kStageCounts.size()>;

// Throws std::runtime_error, naming the line, unless the text holds every stage in good form.
Tables Read(std::string_view text);
std::string Write(const Tables& tables);

}  // namespace CatalogueFile
