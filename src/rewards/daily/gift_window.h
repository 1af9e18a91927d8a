#pragma once

#include "persistence/wire/content_records.h"
#include "platform/behaviour.h"
#include "platform/views/scroll_list_view.h"
#include "rewards/prize/prize_view.h"

// One present. Its message is the server's description.
class GiftIndex : public PrizeView {
    Q_OBJECT
    // When it arrived, or in the history when it was received.
    VIEW_PROPERTY(QString, timeText, TimeText, QString())
    VIEW_PROPERTY(bool, claimable, Claimable, false)
    // Waiting, and not offered, since the balance would not hold it.
    VIEW_PROPERTY(bool, full, Full, false)
    VIEW_PROPERTY(bool, getFlag, GetFlag, false)
    // Claimed: the row is an empty gap, so that the rows below stay where the player's finger expects them.
    VIEW_PROPERTY(bool, gone, Gone, false)

public:
    void Initialize(const BM::PresentDto& present, bool received);
    Q_INVOKABLE void OnClick() { emit claimed(); }

signals:
    void claimed();
};

// The present box: what the server holds for the player, and what has been received. One request is out at a
// time; taps meanwhile are ignored.
class GiftWinodw : public Behaviour {
    Q_OBJECT

public:
    enum Status { Listed, Waiting, Empty, Failed };
    Q_ENUM(Status)

    SCENE_REF(ScrollListView, list)
    SCENE_REF(QQmlComponent, indexOriginal)
    VIEW_PROPERTY(bool, historyFlag, HistoryFlag, true)
    VIEW_PROPERTY(Status, status, ListStatus, Failed)
    // Presents are waiting.
    VIEW_PROPERTY(bool, newIcon, NewIcon, false)

    // Each does nothing while its tab is the current one.
    Q_INVOKABLE void GetList() { ShowTab(false); }
    Q_INVOKABLE void GetHistory() { ShowTab(true); }
    Q_INVOKABLE void ClickOpenButton() { GetList(); }

protected:
    void Start() override { GetList(); }

private:
    void ShowTab(bool history);
    void Load(const QString& userId, bool history);
    void BuildRows(const QList<BM::PresentDto>& presents);
    void Claim(GiftIndex* row, const BM::PresentDto& present);

    bool IsConnecting = false;
    qsizetype rowCount = 0;
    // The rows that can be collected, which alone light the badges.
    qsizetype claimableCount = 0;
};
