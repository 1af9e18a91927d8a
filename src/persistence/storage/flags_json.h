#pragma once

#include <QList>
#include <QString>
#include <optional>

// The records of a backup that are a number and the flags that belong to it.

// The ownership flags of one avatar category, by part number.
struct OnlineIconBuyJson {
    int category = 0;
    QList<int> categoryID;

    QString ToJSON() const;
    // None for a text that is no JSON object.
    static std::optional<OnlineIconBuyJson> FromJSON(const QString& text);
};

// The rewards received in one event; that of the condition j stands at j - 1.
struct UserEventJson {
    int event_id = 0;
    QList<int> event_sub_id;

    QString ToJSON() const;
    static std::optional<UserEventJson> FromJSON(const QString& text);
};
