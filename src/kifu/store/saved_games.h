#pragma once

#include "kifu/store/kifu_local_user_data.h"

// The numbered slots of the player's saved games, from 1 to SaveData::UserKifuMax. KifuLocalUserDataManager
// offers all of it under its own name.
struct SavedGames {
    // None for a slot that is empty or has no moves. One that cannot be read is logged and left as it is.
    static std::optional<KifuData> KifuLoad(int slot);
    static std::optional<KifuLocalUserData> KifuLoadDirect(int slot);

    // Into the first empty slot; false when there is none.
    static bool KifuSave(KifuLocalUserData record, const QString& title);
    static void KifuSaveDirect(const KifuLocalUserData& record, int slot);
    // The later games move down by one slot.
    static void KifuDelete(int slot);
};
