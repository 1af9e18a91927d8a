#pragma once

#include "online/profile/online_vs_profile.h"
#include "persistence/webapi/latest_request.h"
#include "platform/behaviour.h"
#include "platform/date_time.h"
#include "platform/views/input_field_view.h"
#include "platform/views/scroll_list_view.h"
#include "records/ranking/ranking_item.h"

// The scene OnlineRanking: the players with the most online wins of a day or a month.
class RankingManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQmlComponent, rankingItemOrigin)
    SCENE_REF(ScrollListView, list)
    // The player's own place; hidden while a list loads.
    SCENE_REF(RankingItem, ownPanel)
    SCENE_LIST(OnlineVsProfile, avatarOnlineVsProfileList)
    // The card that a tap on a row opens, and its dialog.
    SCENE_REF(OnlineVsProfile, onlineVsProfile)
    SCENE_REF(SceneObject, profileDialog)
    SCENE_REF(SceneObject, loadObj)
    SCENE_REF(SceneObject, noneDataText)
    SCENE_REF(SceneObject, serverErrorText)
    SCENE_REF(InputFieldView, registerInputField)
    SCENE_REF(SceneObject, registerNameDialog)

    VIEW_PROPERTY(int, rankingType, Type, Daily)
    VIEW_PROPERTY(QString, periodText, PeriodText, QString())
    VIEW_PROPERTY(bool, hasRows, HasRows, false)
    // The place of each row.
    VIEW_PROPERTY(QList<int>, rowPlaces, RowPlaces, QList<int>())
    // The past months are shown in place of a list; each has a `title` and a `date`.
    VIEW_PROPERTY(bool, isGeneration, IsGeneration, false)
    VIEW_PROPERTY(QVariantList, generations, Generations, QVariantList())

public:
    enum RankingType { Daily, Month1, Month2, Generation };

    Q_INVOKABLE void RankingChange(int type);
    Q_INVOKABLE void RankingOpenButton(int generation);
    Q_INVOKABLE void ProfileOpenButton(const QString& generateId);
    Q_INVOKABLE void OpenNameDialog();
    Q_INVOKABLE void NameRegistration();
    Q_INVOKABLE void TitleButton();

protected:
    void Start() override { RankingInitialize(); }

private:
    void ClearList();
    void RankingInitialize();
    void RankingGenerationChangeButton();
    void GenerateItem(const BM::RankingJson& reply);
    void SetUserText(int rank, int userScore);
    // Shows `shown` once the card is filled; nothing happens when there is no such profile.
    void FetchProfile(const QString& generateId, OnlineVsProfile* card, SceneObject* shown);

    DateTime rankingTime;
    QList<DateTime> pastMonths;
    LatestRequest request;
};
