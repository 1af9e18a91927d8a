#pragma once

#include "persistence/wire/statistics_records.h"
#include "platform/behaviour.h"
#include "platform/views/scroll_list_view.h"

// One opening of the ranking.
class SenkeiRankNode : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, rank, Rank, QString())
    VIEW_PROPERTY(QString, senkeiName, SenkeiName, QString())
    VIEW_PROPERTY(QString, rate, Rate, QString())
    VIEW_PROPERTY(float, fill, Fill, 0)
    VIEW_PROPERTY(bool, striped, Striped, false)

public:
    void SetInfo(int place, int senkeiId, float percentage);
    Q_INVOKABLE void SenkeiListScene();

private:
    int senkei_id = 0;
};

// The scene SenkeiRanking: all players' openings by use or by win rate.
class SenkeiRankManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQmlComponent, senkeiRankNode)
    SCENE_REF(ScrollListView, list)
    SCENE_REF(SceneObject, loadObj)
    VIEW_PROPERTY(int, nowOrder, NowOrder, Count)
    // The fraction that each row shows, and its opening's name.
    VIEW_PROPERTY(QList<qreal>, rateList, RateList, QList<qreal>())
    VIEW_PROPERTY(QStringList, nameList, NameList, QStringList())

public:
    enum Order { Count, WinRate };

    Q_INVOKABLE void CountOrder() { CreateNode(Count); }
    Q_INVOKABLE void WinRateOrder() { CreateNode(WinRate); }
    Q_INVOKABLE void Record();
    // For developers: fixed figures in place of the server's.
    Q_INVOKABLE void Test();

protected:
    void Start() override;

private:
    void Take(const QList<SenkeiRateDto>& openings);
    void CreateNode(int order);

    QList<SenkeiRateDto> senkeiRateList;
    int totleCount = 0;
};
