/*
 * Turns one avatar category and its list of integer flags into compact JSON text and back.
 */
#include "persistence/storage/online_icon_buy_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString OnlineIconBuyJson::ToJSON() const {
    QJsonArray flags;
    for (const int flag : categoryID) flags.append(flag);
    return QJsonDocument({{"category", category}, {"categoryID", flags}}).toJson(QJsonDocument::Compact);
}

std::optional<OnlineIconBuyJson> OnlineIconBuyJson::FromJSON(const QString& text) {
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    if (!json.isObject()) return std::nullopt;
    // toInt gives 0 for a member that is missing or no number, so an object without a category
    // still gives a record.
    OnlineIconBuyJson record{.category = json["category"].toInt()};
    for (const QJsonValue flag : json["categoryID"].toArray()) record.categoryID.append(flag.toInt());
    return record;
}
