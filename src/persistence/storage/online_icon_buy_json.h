#pragma once

#include <QList>
#include <QString>
#include <optional>

// The ownership flags of one avatar category, by part number, as a backup carries them.
struct OnlineIconBuyJson {
    int category = 0;
    QList<int> categoryID;

    QString ToJSON() const;
    // None for a text that is no JSON object.
    static std::optional<OnlineIconBuyJson> FromJSON(const QString& text);
};
