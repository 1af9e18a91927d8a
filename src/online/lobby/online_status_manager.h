#pragma once

#include <QVariantList>

#include "persistence/wire/online_records.h"
#include "platform/behaviour.h"

// How many players are online in each band of ratings; OnlineStatusPanel.qml is its look.
class OnlineStatusManager : public Behaviour {
    Q_OBJECT

public:
    enum Panel { Loading, Shown, Failed, Hidden };
    Q_ENUM(Panel)

    VIEW_PROPERTY(Panel, status, Status, Loading)
    // For each band: its lowestRate, its count as a text, the fill of its bar and whether it is inMyLeague.
    VIEW_PROPERTY(QVariantList, bands, Bands, QVariantList())
    VIEW_PROPERTY(QString, matchingNumText, MatchingNumText, QString())

protected:
    void Start() override;

private:
    void SetGraph(const QList<Shogi::OnlineStatusDto>& list);
    void Fail();
};
