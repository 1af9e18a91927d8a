#pragma once

#include "online/profile/custom_rank.h"
#include "persistence/webapi/latest_request.h"
#include "persistence/wire/game_records.h"
#include "platform/behaviour.h"
#include "platform/views/input_field_view.h"
#include "platform/views/scroll_list_view.h"

// A player whom the search has found, by one of their games.
class UserNameItem : public SceneObject {
    Q_OBJECT
    SCENE_REF(CustomRank, playerCustomRank)
    VIEW_PROPERTY(QString, nameText, NameText, QString())
    VIEW_PROPERTY(QString, datetime, Datetime, QString())

public:
    void SetInfo(const OnlineRecordDto& record);
    Q_INVOKABLE void EnemyOnlineRecordScene();

private:
    OnlineRecordDto game;
};

// Finds the games of a player or of an opening by name. RecordSearch.qml is its look.
class SearchDialog : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, dialog)
    SCENE_REF(InputFieldView, nameText)
    SCENE_REF(InputFieldView, senkeiText)
    SCENE_REF(QQmlComponent, itemOrigin)
    SCENE_REF(ScrollListView, found)
    // The players found are shown in place of the inputs.
    VIEW_PROPERTY(bool, listMode, ListMode, false)
    VIEW_PROPERTY(bool, loading, Loading, false)
    // Why the last search led nowhere.
    VIEW_PROPERTY(QString, noticeText, NoticeText, QString())
    // The names of the openings that are played, the commonest first.
    VIEW_PROPERTY(QStringList, senkeiItemList, SenkeiItemList, QStringList())

public:
    // Each time that the dialog is shown.
    Q_INVOKABLE void Reset();
    Q_INVOKABLE void UserNameDialogDecision();
    Q_INVOKABLE void SenkeiDialogDecision();

private:
    void GetSenkeiRate();
    void ShowPlayers(const QList<OnlineRecordDto>& games);
    void Tell(const char* textKey);

    LatestRequest request;
    bool suggested = false;
};
