#pragma once

#include <QStringList>

#include "tests/support/player.h"

// The running game, offscreen and without a server. It has run-long statics, so all benchmarks share one.
Player& TheGame();

// The scenes that open without a record to show.
inline const QStringList kTourScenes{
    "Title",      "Setting",       "NormalTikyokuSetup", "NormalGame",       "MyPage", "AvatarChange",
    "AvatarShop", "AvatarTry",     "StageSelect",        "JosekiLearnSetUp", "Help",   "KifuplaySetUp",
    "Record",     "SenkeiRanking", "OnlineRanking",      "OnlineRecord"};
