/*
 * Lists the games of one opening with two requests in a row: the first gets the play ids for
 * OpenSenkei_ID, the second the games themselves. Start puts the opening on the trail of lists,
 * and LeaveFirstList takes it off again on the way back.
 */
#include "records/online/online_senkei_manager.h"

#include "app/l10n/language.h"
#include "persistence/webapi/online_record_api.h"
#include "persistence/webapi/senkei_api.h"
#include "tables/senkei_data.h"

void OnlineSenkeiManager::Start() {
    opendRireki.append({.senkeiID = OpenSenkei_ID, .sceneType = OnlineRecordData::OpeningList});
    SetTitle(SenkeiData::Name(OpenSenkei_ID, Language::NowLanguage));
    ShowPage(0);
}

void OnlineSenkeiManager::SetUp() {
    const auto askForGames = [this](const SenkeiJson& reply) {
        QStringList playIds;
        for (const SenkeiDto& game : reply.senkeiList) playIds << game.play_id;
        if (playIds.isEmpty()) return Fill({});
        // Paging happens here: all the ids are sent each time, and nowpage picks the part to
        // return.
        OnlineRecord::GetOnlineRecordPlayIdList(playIds.join(','), OpenSenkei_ID, nowpage, Filling(),
                                                Failing());
    };
    // The first reply is guarded too, so a page that has been superseded doesn't send the second
    // request.
    Senkei::GetSenkeiIdList(OpenSenkei_ID, request.Only(WhileAlive(askForGames)), Failing());
}

void OnlineSenkeiManager::LeaveFirstList() {
    DropLastList();
    ReturnToLastList();
}

void OnlineSenkeiManager::Test() {
    const auto sample = [](int id, int result, const char* date) {
        return OnlineRecordDto{.id = id,
                               .name = "a",
                               .name_enemy = "あ",
                               .result = result,
                               .senkei_id = "263",
                               .insert_datetime = date};
    };
    ClearPage();
    Fill({sample(152, 0, "2017-10-12T11:02:46"), sample(150, 1, "2017-10-11T00:00:00")});
}

REGISTER_QML_TYPE(OnlineSenkeiManager)
#include "moc_online_senkei_manager.cpp"
