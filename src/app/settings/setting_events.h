#pragma once

#include <QObject>

// Tells a running game of the settings that it must show at once.
class SettingEvents : public QObject {
    Q_OBJECT

public:
    static SettingEvents& Instance();

signals:
    void outeLineChanged();
    void situationGaugeChanged();
};
