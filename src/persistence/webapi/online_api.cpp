/*
 * Turns the save data into the player's online profile and sends it to the server. UserInit reads
 * the saved values into an OnlineDto, and ProfileForm takes that and adds a few values that it
 * reads from SaveData itself. The two uploads differ only in endpoint and reply type, while the
 * two reads do not touch the save data. Nothing is cached here, so an upload carries what was
 * saved at the moment of the call.
 */
#include "persistence/webapi/online_api.h"

#include "persistence/storage/save_data.h"
#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/device.h"
#include "tables/avatar_data.h"

namespace {

// The form's tactics is the stored OnlineTactics, not own.tactics, which UserInit gets from
// SenkeiBest. A field added here goes out with both UpdateAll and CheckServerInformation.
WebForm ProfileForm() {
    const OnlineDto own = Online::UserInit();
    return {{"generate_id", SaveData::GenerateId.Get()},
            {"name", own.name},
            {"language", own.language},
            {"app_ver", own.app_ver},
            {"rank", own.rank},
            {"rate", own.rate},
            {"count_all", own.count_all},
            {"count_win", own.count_win},
            {"win_consective", own.win_consective},
            {"tactics", SaveData::OnlineTactics.Get()},
            {"log_battle", own.log_battle},
            {"icon", own.icon},
            {"information", SaveData::OnlineInformation.Get()},
            {"debug", SaveData::DebugMode},
            {"koban", own.koban},
            {"douka", own.douka},
            {"densho", SaveData::Densho.Get()}};
}

}  // namespace

// The initialisers must keep the order in which OnlineDto declares its members, or this does not
// compile. A member not named here keeps its default.
OnlineDto Online::UserInit() {
    return {
        .name = SaveData::UserName.Get(),
        .language = Device::SystemLanguage(),
        .app_ver = Device::AppVersion(),
        .rank = SaveData::OnlineRank.Get(),
        .rate = SaveData::OnlineRate.Get(),
        .count_all = SaveData::OnlineCountAll.Get(),
        .count_win = SaveData::OnlineWins(),
        .win_consective = SaveData::OnlineWinConsective.Get(),
        .tactics = SaveData::SenkeiBest(),
        .log_battle = SaveData::OnlineBattleLog.Get(),
        // The outfit that every screen shows, never a damaged text.
        .icon = AvatarData::Read(SaveData::OnlineIcon.Get(), SaveData::OnlineIconSexType.Get()).ToString(),
        .koban = SaveData::Diamond.Get(),
        .douka = SaveData::Sakin.Get()};
}

void Online::UpdateAll(OnReply<OnlineJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Online("UpdateOnline2"), ProfileForm(), success, failure);
}

void Online::CheckServerInformation(OnReply<Shogi::OnlineInfoJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Online("GetOnlineInfoList"), ProfileForm(), success, failure);
}

void Online::GetOnline(const QString& generate_id, OnReply<OnlineJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Online("GetOnline"), {{"generate_id", generate_id}}, success, failure);
}

void Online::GetOnlineStatus(OnReply<Shogi::OnlineStatusJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Online("GetOnlineStatus"), {}, success, failure);
}
