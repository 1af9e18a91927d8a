/*
 * Keeps one page in view at a time: Awake settles TabNumber, TabSet changes it, and TabInitialize
 * brings the pages in line with it.
 */
#include "records/local/on_off_line_kifu_manager.h"

#include "persistence/storage/server_save.h"

void OnOffLineKifuManager::Awake() {
    if (!opendRireki.isEmpty()) {
        SetUserNameText(userNameData + "の棋譜");
        TabNumber = OnlineTab;
    } else {
        SetTabCount((ServerSave::IsOnlineTagUse() ? AllTagsTab : OnlineTab) + 1);
        // The chosen tab may lie beyond the tabs now shown, as a tag tab does when OnlineTab is
        // the last one.
        if (TabNumber >= TabCount()) TabNumber = SavedGamesTab;
    }
    TabInitialize();
}

void OnOffLineKifuManager::TabSet(int tab) {
    // The exchange yields the former tab, so tapping the current one reloads nothing.
    if (std::exchange(TabNumber, tab) != tab) TabInitialize();
}

void OnOffLineKifuManager::TabInitialize() {
    SetChosenTab(TabNumber);
    parentKifuOffline->SetActive(TabNumber == SavedGamesTab);
    parentKifuOnline->SetActive(TabNumber == OnlineTab);
    tagSelectManager->SetActive(TabNumber >= OwnTagsTab);
    if (tagSelectManager->IsActive()) tagSelectManager->SetItem(TabNumber);
}

void OnOffLineKifuManager::ReplaySelected() {
    if (!parentKifuOffline->nowKifuData) return;
    LoadSuccess(*parentKifuOffline->nowKifuData);
    KifuPlayGo();
}

REGISTER_QML_TYPE(OnOffLineKifuManager)
#include "moc_on_off_line_kifu_manager.cpp"
