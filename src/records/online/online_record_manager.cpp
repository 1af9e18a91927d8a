/*
 * Lists the online games of the player held in userNameData, generateIdData and platformData.
 * Start adds that player to the trail of opened lists before asking for page 0, and SetUp chooses
 * the query: a single identity for another player, the history of identities for the user's own
 * games. The developers' lookups bypass SetUp but share its callbacks.
 */
#include "records/online/online_record_manager.h"

#include "online/review/online_review_entry.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/online_record_api.h"
#include "platform/string_extensions.h"

namespace {

constexpr int kDays = 90;

constexpr char kSampleMoves[] =
    "7776FU3334FU7675FU2324FU2726FU2425FU2625FU3435FU2826HI4344FU2646HI4445FU4645HI3536FU3736FU2266KA"
    "6766FU5354FU4541RY5162OU4131RY6272OU3121RY6364FU2111RY6162KI1113RY6261KI1343RY5455FU4373RY7273OU"
    "0046KA7172GI4655KA7263GI5564KA7372OU6453UM7273OU5371UM7384OU7161UM8473OU6152UM7372OU5263UM7271OU"
    "6373UM7161OU7382UM6162OU8283UM6271OU0062HI8173KE6263RY7181OU6373RY0062HI7362RY9394FU6272RY";

}  // namespace

void OnlineRecordManager::Start() {
    opendRireki.append({userNameData, generateIdData, platformData});
    SetTitle(StringExtensions::OneLine(userNameData));
    ShowPage(0);
}

void OnlineRecordManager::SetUp() {
    // Without a name nothing is asked of the server; the empty list shows the notice and ends the
    // loading that ClearPage began.
    if (userNameData.isEmpty()) return Fill({});
    if (generateIdData != SaveData::GenerateId.Get())
        return OnlineRecord::GetOnlineRecordList(generateIdData, platformData, kDays, nowpage, Filling(),
                                                 Failing());
    const QString history = SaveData::GenerateIdHistory.Get();
    // With no history stored, the current identity serves as its single entry: id abc on platform
    // 2 gives abc_2.
    const QString ids = history.isEmpty() ? generateIdData + '_' + QString::number(platformData) : history;
    OnlineRecord::GetOnlineRecordListGenerateIDHst(ids.split(','), kDays, nowpage, Filling(), Failing());
}

void OnlineRecordManager::DebugPlayButton() {
    const OnlineRecordDto sample{
        .name_enemy = "f", .kifu = kSampleMoves, .play_time = 245, .insert_datetime = "2017-09-26T16:40:54"};
    const std::optional<KifuData> game = OnlineReviewEntry::ToKifuData(sample);
    game ? OnlineReviewEntry::Open(sample, *game) : emit recordRefused();
}

void OnlineRecordManager::GetOnlineRecodeListID(const QString& recordId) {
    // Has to come before Filling() and Failing(), since superseding after they are made would
    // disown this very request.
    ClearPage();
    OnlineRecord::GetOnlineRecordListID({recordId.toInt()}, Filling(), Failing());
}

void OnlineRecordManager::GetOnlineRecordPlayIDOnlyList(const QString& playId) {
    ClearPage();
    OnlineRecord::GetOnlineRecordPlayIDOnlyList(playId, 0, 1, Filling(), Failing());
}

REGISTER_QML_TYPE(OnlineRecordManager)
#include "moc_online_record_manager.cpp"
