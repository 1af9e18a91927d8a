#pragma once

#include "persistence/wire/statistics_records.h"
#include "platform/behaviour.h"

// The developers' read-outs of the opening counts. Each fills its text when it is first shown.
class SenkeiPanel : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString())
};

// Everybody's counts.
class DailySenkeiData : public SenkeiPanel {
    Q_OBJECT

public:
    static QList<SenkeiRateDto> Samples();
    Q_INVOKABLE void Test() { Show(Samples()); }

protected:
    void Start() override;

private:
    void Show(const QList<SenkeiRateDto>& openings);
};

// The player's own counts.
class UserSenkeiData : public SenkeiPanel {
    Q_OBJECT

protected:
    void Start() override;
};

// The player's favourite.
class OpenSenkeiBest : public SenkeiPanel {
    Q_OBJECT

protected:
    void Start() override;
};
