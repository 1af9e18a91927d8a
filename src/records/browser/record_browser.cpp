/*
 * Moves between the scenes that list online games by setting the shared statics and then asking
 * SceneChanger for the scene. The statics come first, so that they are in place when the change
 * starts. ReturnToLastList takes the newest entry off the way back and reopens it as an opening's
 * list or a player's.
 */
#include "records/browser/record_browser.h"

#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"

namespace {

void ChoosePlayer(const QString& name, const QString& generateId, int platform) {
    RecordBrowser::userNameData = name;
    RecordBrowser::generateIdData = generateId;
    RecordBrowser::platformData = platform;
}

}  // namespace

void RecordBrowser::StartAtOwnRecords() {
    opendRireki.clear();
    ChoosePlayer(SaveData::UserName.Get(), SaveData::GenerateId.Get(), 0);
}

void RecordBrowser::OpenOwnRecords() {
    StartAtOwnRecords();
    SceneChanger::SceneChangeStart("OnlineRecord");
}

void RecordBrowser::OpenPlayer(const QString& name, const QString& generateId, int platform) {
    ChoosePlayer(name, generateId, platform);
    TabNumber = OnlineTab;
    SceneChanger::SceneChangeStart("KifuplaySetUp");
}

void RecordBrowser::OpenSenkei(int senkeiId) {
    OpenSenkei_ID = senkeiId;
    SceneChanger::SceneChangeStart("OnlineSenkeiKifu");
}

void RecordBrowser::ReturnToLastList() {
    // This leaves TabNumber as it was, while going back to a player's list through OpenPlayer
    // selects OnlineTab.
    if (opendRireki.isEmpty()) {
        StartAtOwnRecords();
        return SceneChanger::SceneChangeStart("KifuplaySetUp");
    }
    const OnlineRecordData list = opendRireki.takeLast();
    if (list.sceneType == OnlineRecordData::OpeningList) return OpenSenkei(list.senkeiID);
    OpenPlayer(list.userNameData, list.generateIdData, list.platformData);
}

void RecordBrowser::LeaveFor(const QString& sceneName) {
    opendRireki.clear();
    SceneChanger::SceneChangeStart(sceneName);
}

void RecordBrowser::DropLastList() {
    // removeLast must not be called on an empty list.
    if (!opendRireki.isEmpty()) opendRireki.removeLast();
}
