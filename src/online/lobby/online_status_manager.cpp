/*
 * Asks the server once, at start, how many players each band of ratings holds, and turns the reply
 * into bars, texts and a panel state. A usable reply runs through SetGraph to Shown; a failed
 * request, or a reply of the wrong length, ends in Fail.
 */
#include "online/lobby/online_status_manager.h"

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/online_api.h"
#include "platform/log.h"
#include "platform/string_extensions.h"
#include "tables/online_master.h"

namespace {

constexpr double kFullBar = 100;
constexpr Trilingual kPeople{"人", "", "人"};

}  // namespace

void OnlineStatusManager::Start() {
    if (ServerSave::OnlineStatusButton.Get() == 0) return SetStatus(Hidden);
    Online::GetOnlineStatus(
        WhileAlive([this](const Shogi::OnlineStatusJson& reply) { SetGraph(reply.list); }),
        WhileAlive([this] { Fail(); }));
}

void OnlineStatusManager::SetGraph(const QList<Shogi::OnlineStatusDto>& list) {
    using OnlineMaster::RateToLeagueArray;
    // Counts and bands are matched by position alone, so a list of another length cannot be
    // assigned to the table and would be indexed past its end if shorter.
    if (list.size() != std::ssize(RateToLeagueArray)) return Fail();
    const int myLeague = RateToLeagueArray[OnlineMaster::RateBandOf(SaveData::OnlineRate.Get())].league;
    QVariantList bands;
    qint64 inMyLeague = 0;
    for (const auto& [lowestRate, league] : RateToLeagueArray) {
        // The append comes last in the loop, so bands.size() is still the index of the current
        // band. A negative count is taken as 0.
        const int count = std::max(list[bands.size()].num, 0);
        if (league == myLeague) inMyLeague += count;
        // The bar is full at 100 players: 25 give a fill of 0.25, and 250 are held at 1.0.
        bands.append(QVariantMap{{"lowestRate", lowestRate},
                                 {"count", QString::number(count) + kPeople.Now()},
                                 {"fill", std::min(count / kFullBar, 1.0)},
                                 {"inMyLeague", league == myLeague}});
    }
    SetBands(bands);
    SetMatchingNumText(StringExtensions::Format(Localization::GetText(692), inMyLeague));
    SetStatus(Shown);
    Log::Info("OnlineStatus: 取得成功");
}

void OnlineStatusManager::Fail() {
    Log::Info("OnlineStatus: 取得失敗");
    SetStatus(Failed);
}

REGISTER_QML_TYPE(OnlineStatusManager)
#include "moc_online_status_manager.cpp"
