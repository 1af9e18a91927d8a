/*
 * Turns the stored background number into a valid index and activates that scene object, on waking
 * and after a Choose.
 */
#include "app/shell/back_ground_manager.h"

#include "persistence/storage/save_data.h"
#include "platform/frame_loop.h"
#include "platform/log.h"

int BackGroundManager::SavedIndex(qsizetype count) {
    const int saved = SaveData::BGConf.Get();
    // With a count of 3, values 0 to 2 pass, while -2, -1 and 3 fall back to 0. The stored value
    // stays as it was.
    if (saved >= 0 && saved < count) return saved;
    Log::Info("背景セーブデータがないので0番を設定");
    return BG1;
}

void BackGroundManager::Choose(int index) {
    SaveData::BGConf.Set(index);
    // With no manager on screen the choice is just stored, and the next one reads it in Awake.
    if (auto* onScreen = FrameLoop::Instance().Find<BackGroundManager>()) onScreen->SetBackGround();
}

void BackGroundManager::Awake() {
    Log::Info("背景初期化");
    SetBackGround();
}

void BackGroundManager::SetBackGround() {
    if (backGroundArray.isEmpty()) return Log::Error("背景が空");
    const SceneObject* chosen = backGroundArray[SavedIndex(backGroundArray.size())];
    if (!chosen) {
        Log::Error("アクティブにできる背景がない");
        // If the first entry is null too, the loop below turns the others off.
        chosen = backGroundArray.first();
    }
    for (SceneObject* background : backGroundArray) {
        if (background) background->SetActive(background == chosen);
    }
}

REGISTER_QML_TYPE(BackGroundManager)
#include "moc_back_ground_manager.cpp"
