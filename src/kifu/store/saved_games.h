#pragma once

#include "kifu/store/kifu_local_user_data.h"

// The numbered slots of the player's saved games, from 1 to SaveData::UserKifuMax. KifuLocalUserDataManager
// offers all of it under its own name.
struct SavedGames {
    // None for a slot that is empty or has no moves. One that cannot be read is logged and left as it is.
    static std::optional<KifuData> KifuLoad(int slot);
    static std::optional<KifuLocalUserData> KifuLoadDirect(int slot);

    enum class Saving { Saved, Full, NotWritten };
    // Into the first empty slot, Full when there is none. A record that could not be written to the device
    // (Preferences::WriteFault says why) is not kept: its slot stays empty.
    static Saving KifuSave(KifuLocalUserData record, const QString& title);
    // False when it could not be written, and the slot is then as it was.
    [[nodiscard]] static bool KifuSaveDirect(const KifuLocalUserData& record, int slot);
    // The later games move down by one slot, in one write; false when it could not be written, and the slots
    // are then as they were.
    [[nodiscard]] static bool KifuDelete(int slot);
};
