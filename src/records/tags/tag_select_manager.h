#pragma once

#include "persistence/webapi/latest_request.h"
#include "persistence/wire/game_records.h"
#include "platform/behaviour.h"
#include "platform/views/scroll_list_view.h"

// One tag of the list; TagRow.qml is its look.
class TagSelectItem : public SceneObject {
    Q_OBJECT
    // Its position in the server's answer.
    VIEW_PROPERTY(int, number, Number, 0)
    // The author's, then those of the game's two players.
    VIEW_PROPERTY(QStringList, names, Names, QStringList())
    VIEW_PROPERTY(QStringList, ranks, Ranks, QStringList())
    VIEW_PROPERTY(QString, dateText, DateText, QString())
    VIEW_PROPERTY(QString, likeText, LikeText, QString())
    VIEW_PROPERTY(bool, unseen, Unseen, false)
    VIEW_PROPERTY(bool, own, Own, false)

public:
    void Initialize(const OnlineTagDto& tag);
};

// The player's own tags, or everybody's. TagList.qml is its look.
class TagSelectManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQmlComponent, tagSelectItemOriginal)
    SCENE_REF(ScrollListView, list)
    SCENE_REF(SceneObject, tagSelectNGDialog)
    // Says that a tag or its game has illegal moves.
    SCENE_REF(SceneObject, refusalDialog)
    // Why there are no rows; empty while there are.
    VIEW_PROPERTY(QString, noticeText, NoticeText, QString())

public:
    // `selectType` is the tab of the records screen.
    void SetItem(int selectType);

    // These take a row's number.
    Q_INVOKABLE void RecordShow(int number);
    Q_INVOKABLE void NGSend(int number);
    Q_INVOKABLE void NGConfirm();

private:
    void GenerateItem(const QList<OnlineTagDto>& answer);

    QList<OnlineTagDto> tags;
    // The tag whose hiding is being confirmed.
    std::optional<OnlineTagDto> nowDto;
    LatestRequest request;
};
