#pragma once

#include <QList>
#include <QString>
#include <optional>

// The records of a backup that are a number and the flags that belong to it.

// The ownership flags of one avatar category, by part number.
// A flag that does not read (2.5, a text) is absent, and sets nothing.
struct OnlineIconBuyJson {
    int category = 0;
    QList<std::optional<int>> categoryID;

    QString ToJSON() const;
    // None for a text that is no JSON object, or whose category does not read.
    static std::optional<OnlineIconBuyJson> FromJSON(const QString& text);
};

// The rewards received in one event; that of the condition j stands at j - 1.
struct UserEventJson {
    int event_id = 0;
    QList<std::optional<int>> event_sub_id;

    QString ToJSON() const;
    static std::optional<UserEventJson> FromJSON(const QString& text);
};
