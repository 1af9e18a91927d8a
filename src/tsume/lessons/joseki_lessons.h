#pragma once

#include <vector>

#include "kifu/store/kifu_local_user_data.h"

// The built-in lessons of assets/lessons/. A lesson is a saved-game record whose playType is its chapter,
// int01 and count its first and last ply, string01 its title, string02 its pages and string03 its
// description.
namespace JosekiLessons {

inline constexpr char kPageSplit = '_';
// A page that shows no bubble.
inline constexpr const char* kMarkerPage = "＠";

const std::vector<KifuLocalUserData>& josekiDataList();

// The lesson at a position of the list, as it is played; none when it has no moves.
std::optional<KifuData> KifuLoad(int slot);

}  // namespace JosekiLessons
