#pragma once

#include "records/browser/record_browser.h"
#include "records/library/kifu_local_user_data_manager.h"
#include "records/local/kifu_play_set_up_manager.h"
#include "records/tags/tag_select_manager.h"

// The scene KifuplaySetUp: the saved games, the online games and the tags, each on a page under a tab. The
// list of another player has no tabs.
class OnOffLineKifuManager : public KifuPlaySetUpManager, public RecordBrowser {
    Q_OBJECT
    SCENE_REF(KifuLocalUserDataManager, parentKifuOffline)
    SCENE_REF(SceneObject, parentKifuOnline)
    SCENE_REF(TagSelectManager, tagSelectManager)
    // How many of the tabs are shown, and which is chosen.
    VIEW_PROPERTY(int, tabCount, TabCount, 0)
    VIEW_PROPERTY(int, chosenTab, ChosenTab, SavedGamesTab)
    // Names the other player.
    VIEW_PROPERTY(QString, userNameText, UserNameText, QString())

public:
    Q_INVOKABLE void TabSet(int tab);
    // Replays the selected saved game.
    Q_INVOKABLE void ReplaySelected();

protected:
    // The online page starts hidden, so the way back is read before that page adds itself to it.
    void Awake() override;

private:
    void TabInitialize();
};
