#pragma once

#include <QObject>
#include <QStringList>

#include "platform/date_time.h"

// What GeneralController and LoginTimer have to tell the features above them. A `message` list holds one text
// for each language, to be chosen from at once.
class SyncEvents : public QObject {
    Q_OBJECT

public:
    static SyncEvents& Instance();

signals:
    // The server told its time; the clock is anchored to it right after. Never for the device's time.
    void bonusLogin(DateTime serverTime);

    void updateOfferReceived(const QString& version, const QString& messageJP, const QString& messageEN,
                             int show, int force);
    void satisfactionPromptReceived(int use, int countMax, const QString& text, const QString& yes,
                                    const QString& no);
    void maintenanceReceived(const QStringList& message);
    void noticeReceived(bool isOpen, int number, const QStringList& message);
    void updateContentsReceived(bool isOpen, const QString& version, const QStringList& message);

    // Every frame, with its real length; for countdowns that outlive screens.
    void realTimePassed(double seconds);
    // The game is pausing or quitting and the profile is on its way; the backup should follow.
    void uploadDue();
};
