#pragma once

#include "online/profile/custom_rank.h"
#include "persistence/wire/game_records.h"
#include "rewards/avatar/avatar_item.h"

// One of the two players in a row of online games.
class RecordSide : public SceneObject {
    Q_OBJECT
    SCENE_REF(CustomRank, customRank)
    SCENE_REF(AvatarItem, avatarItem)
    VIEW_PROPERTY(QString, name, Name, QString())
    VIEW_PROPERTY(bool, won, Won, false)

public:
    void Show(const QString& playerName, int rank, const QString& avatar, bool winner);
};

// One online game, with the list's player on the left whichever side they played. OnlineRecordRow.qml is its
// look.
class OnlineRecordItem : public SceneObject {
    Q_OBJECT
    SCENE_REF(RecordSide, player)
    SCENE_REF(RecordSide, enemy)
    // Its number on the page, from 1.
    VIEW_PROPERTY(int, num, Num, 0)

public:
    void SetInfo(int number, const OnlineRecordDto& game);
};
