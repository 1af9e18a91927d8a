/*
 * Loads the avatar parts and the shop sets from their tables on first use and answers lookups by
 * scanning the parts in table order. Sets refer to parts by pointer into the one parts list, so
 * that list must stay unchanged once it is built.
 */
#include "tables/avatar_master.h"

#include <algorithm>

#include "platform/assets.h"

namespace {

std::vector<AvatarMaster> ReadParts() {
    std::vector<AvatarMaster> parts;
    for (const QStringList& row : Assets::ReadTable("tables/avatar_parts.tsv")) {
        // The columns stand in the order of the struct's members, which are filled by position.
        const auto number = [&](int column) { return row.at(column).toInt(); };
        parts.push_back({number(0), AvatarCategory(number(1)), number(2), number(3), number(4), number(5),
                         row.at(6), row.at(7), row.at(8)});
    }
    return parts;
}

std::vector<AvatarShopSetMaster> ReadSets() {
    std::vector<AvatarShopSetMaster> sets;
    for (const QStringList& row : Assets::ReadTable("tables/avatar_sets.tsv")) {
        std::vector<const AvatarMaster*> parts;
        // The ids are separated by single spaces. The first lookup builds the parts list if
        // nothing has yet, so the sets may be asked for first. An id without a part leaves a null
        // entry in the set.
        for (const QString& id : row.at(1).split(' '))
            parts.push_back(AvatarTable::GetAvatarMasterFromId(id.toInt()));
        sets.push_back({row.at(0).toInt(), parts, row.at(2), row.at(3), row.at(4), row.at(5).toInt(),
                        row.at(6).toInt()});
    }
    return sets;
}

const AvatarMaster* FirstPart(auto wanted) {
    const auto& parts = AvatarTable::AvatarMasterList();
    const auto part = std::ranges::find_if(parts, wanted);
    // Points into the static list, so callers may keep the result.
    return part == parts.end() ? nullptr : &*part;
}

}  // namespace

const std::vector<AvatarMaster>& AvatarTable::AvatarMasterList() {
    static const auto parts = ReadParts();
    return parts;
}

const std::vector<AvatarShopSetMaster>& AvatarTable::AvatarShopSetMasterList() {
    static const auto sets = ReadSets();
    return sets;
}

const AvatarMaster* AvatarTable::GetAvatarMasterFromId(int id) {
    return FirstPart([id](const AvatarMaster& part) { return part.id == id; });
}

const AvatarMaster* AvatarTable::Find(AvatarCategory category, int categoryID) {
    return FirstPart(
        [=](const AvatarMaster& part) { return part.category == category && part.categoryID == categoryID; });
}

int AvatarTable::LargestCategoryID(AvatarCategory category) {
    // Stays 0 for a category without parts.
    int largest = 0;
    for (const AvatarMaster& part : AvatarMasterList()) {
        if (part.category == category) largest = std::max(largest, part.categoryID);
    }
    return largest;
}
