#pragma once

#include "kifu/codec/kifu_data.h"

namespace StageData {

// Two copies of a game with marked mate chances, for trying out the developer's extraction tools.
std::vector<KifuData> KifuStageData();

}  // namespace StageData
