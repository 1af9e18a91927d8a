/*
 * Keeps the player's games as JSON text in numbered slots, an empty text marking a free one.
 * Loading parses the text and replays its moves before a record is handed out, so an illegal game
 * comes back as none. Writes run inside Preferences::Commit, whose result goes back to the caller.
 */
#include "kifu/store/saved_games.h"

#include "persistence/storage/save_data.h"
#include "platform/log.h"

std::optional<KifuLocalUserData> SavedGames::KifuLoadDirect(int slot) {
    const QString text = SaveData::UserKifuLoad(slot);
    if (text.isEmpty()) {
        Log::Info("このスロットは空");
        return std::nullopt;
    }
    try {
        const KifuLocalUserData record = KifuLocalUserData::FromJson(text);
        if (!record.ToKifuData().kifu.empty()) return record;
        Log::Info("手が空");
    } catch (const std::exception& error) {
        Log::Error(QString("The saved game in slot %1 cannot be read: %2").arg(slot).arg(error.what()));
    }
    return std::nullopt;
}

std::optional<KifuData> SavedGames::KifuLoad(int slot) {
    // Checked first so that an empty slot gives none without the log line that KifuLoadDirect
    // writes for it.
    if (SaveData::UserKifuLoad(slot).isEmpty()) return std::nullopt;
    const auto record = KifuLoadDirect(slot);
    return record ? std::optional(record->ToKifuData()) : std::nullopt;
}

SavedGames::Saving SavedGames::KifuSave(KifuLocalUserData record, const QString& title) {
    for (int slot = 1; slot <= SaveData::UserKifuMax(); ++slot) {
        if (!SaveData::UserKifuLoad(slot).isEmpty()) continue;
        record.id = slot;
        record.string01 = title;
        if (!KifuSaveDirect(record, slot)) return Saving::NotWritten;
        Log::Info(QString::number(slot) + "番目に保存しました");
        return Saving::Saved;
    }
    return Saving::Full;
}

bool SavedGames::KifuSaveDirect(const KifuLocalUserData& record, int slot) {
    return Preferences::Commit([&] { SaveData::UserKifuRecord(slot, record.ToJson()); });
}

bool SavedGames::KifuDelete(int slot) {
    const int last = SaveData::UserKifuMax();
    if (slot < 1 || slot > last) return true;
    return Preferences::Commit([&] {
        // Ascending, so that each text is copied down before its own slot is overwritten: deleting
        // 2 of 4 puts 3 in 2 and 4 in 3, then empties 4.
        for (; slot < last; ++slot) SaveData::UserKifuRecord(slot, SaveData::UserKifuLoad(slot + 1));
        SaveData::UserKifuRecord(last, "");
    });
}
