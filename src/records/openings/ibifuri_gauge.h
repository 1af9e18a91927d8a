#pragma once

#include "platform/behaviour.h"

// How online games split between a static and a ranging rook: the player's own, or everybody's.
// RookGauge.qml is its look.
class IbifuriGauge : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(float, ibishaGauge, IbishaGauge, 0.5f)
    VIEW_PROPERTY(float, furibishaGauge, FuribishaGauge, 0.5f)
    VIEW_PROPERTY(QString, ibishaText, IbishaText, QString())
    VIEW_PROPERTY(QString, furibishaText, FuribishaText, QString())
    VIEW_PROPERTY(bool, showsAllUsers, ShowsAllUsers, false)

public:
    Q_INVOKABLE void UserGauge();
    // Does nothing until the server has answered, or failed to.
    Q_INVOKABLE void AllUserGauge();

protected:
    void Start() override;

private:
    void Show(qint64 ibisha, qint64 furibisha);

    int allUserIbisha = 0;
    int allUserFuribisha = 0;
    bool comp = false;
};
