#pragma once

#include "online/profile/custom_rank.h"
#include "persistence/wire/online_records.h"
#include "rewards/avatar/avatar_item.h"
#include "rewards/avatar/play_history.h"

// An online player's card. ProfileCard.qml is its full look; a smaller one binds to as much as it has room
// for.
class OnlineVsProfile : public SceneObject {
    Q_OBJECT
    SCENE_REF(AvatarItem, avatarItem)
    OPTIONAL_SCENE_REF(CustomRank, customRank)
    OPTIONAL_SCENE_REF(PlayHistoryRow, playHistory)
    // Whether the avatar keeps its decoration.
    SCENE_VALUE(bool, decorated, false)

    VIEW_PROPERTY(QString, userNameText, UserNameText, QString())
    VIEW_PROPERTY(QString, userRankText, UserRankText, QString())
    VIEW_PROPERTY(QString, userRateText, UserRateText, QString())
    VIEW_PROPERTY(QString, userBattleWinCountText, UserBattleWinCountText, QString())
    VIEW_PROPERTY(QString, userWinParcentText, UserWinParcentText, QString())
    VIEW_PROPERTY(QString, userWinConsectiveText, UserWinConsectiveText, QString())
    VIEW_PROPERTY(QString, tacticsText, TacticsText, QString())

public:
    // `dto` may hold anything. An `oldRank` other than -1 is shown in place of its own.
    void Initialize(const OnlineDto& dto, int oldRank = -1);
    void ShowRank(int rank);
};
