/*
 * Converts between a player's profile and the room member that travels. The way back leaves the
 * user id and the app version empty, as a member carries neither, and a name filled in for a
 * nameless player stays.
 */
#include "online/hub/hub_messages.h"

namespace ServiceDefinition {

RoomMember RoomMember::Create(const OnlineDto& profile) {
    // Fields not listed keep their defaults, so PlayerId is 0 and GetPlayerIndex gives -1 until a
    // seat is set.
    return {.Rate = profile.rate,
            .Grade = profile.rank,
            .Name = profile.name.isEmpty() ? "名無し" : profile.name,
            .Icon = profile.icon,
            .Count_All = profile.count_all,
            .Count_Win = profile.count_win,
            .Win_Consective = profile.win_consective,
            .Tactics = profile.tactics,
            .Log_Battle = profile.log_battle};
}

OnlineDto RoomMember::Profile() const {
    return {.generate_id = "",
            .name = Name,
            .app_ver = "",
            .rank = Grade,
            .rate = Rate,
            .count_all = Count_All,
            .count_win = Count_Win,
            .win_consective = Win_Consective,
            .tactics = Tactics,
            .log_battle = Log_Battle,
            .icon = Icon};
}

}  // namespace ServiceDefinition
