#pragma once

#include <QString>
#include <array>
#include <vector>

// The values are part of the keys of the ownership flags. HairSub is the second layer of a hairstyle.
enum class AvatarCategory {
    Hair,
    HairSub,
    Face,
    Head,
    Body,
    Accessory1,
    Accessory2,
    Decoration,
    Food,
    Cushion
};
inline constexpr int kAvatarCategoryCount = 10;

// One part of the avatar catalogue.
struct AvatarMaster {
    static constexpr int kBothSexes = 0, kMale = 1, kFemale = 2;
    static constexpr int kFree = 0, kNeverSold = -1;

    int id = 0;  // across the catalogue; rewards, presents and reports name a part by it
    AvatarCategory category{};
    int categoryID = 0;  // within the category, from 1; 0 takes an accessory off
    int sex = kBothSexes;
    int subHair = 0;  // 1 for a hairstyle with a second layer
    int price = kFree;
    QString name, nameEN, nameCN;
};

// Parts that the shop sells together at a discount.
struct AvatarShopSetMaster {
    int id = 0;
    std::vector<const AvatarMaster*> avatarMasterList;
    QString setName, setNameEN, setNameCN;
    int sex = AvatarMaster::kMale;  // of the figure that it is shown on
    int offParcent = 0;
};

// The catalogue, from assets/tables/avatar_*.tsv. The lists are in the order in which the shop shows them.
namespace AvatarTable {

const std::vector<AvatarMaster>& AvatarMasterList();
const std::vector<AvatarShopSetMaster>& AvatarShopSetMasterList();

// The part numbers of the male and the female default, in the order of the avatar string.
inline constexpr std::array<std::array<int, 9>, 2> AvatarDataDefaultList{
    {{11, 2, 6, 5, 0, 0, 1, 1, 1}, {1, 1, 1, 1, 0, 0, 1, 1, 1}}};

// These give none for a part that does not exist.
const AvatarMaster* GetAvatarMasterFromId(int id);
const AvatarMaster* Find(AvatarCategory category, int categoryID);

int LargestCategoryID(AvatarCategory category);

}  // namespace AvatarTable
