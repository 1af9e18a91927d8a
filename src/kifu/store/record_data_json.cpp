#include "kifu/store/record_data_json.h"

#include <QJsonDocument>
#include <QJsonObject>

QString RecordDataJson::ToJSON() const {
    return QString(R"({"level":%1,"win":%2,"lose":%3,"draw":%4,"rate":%5})")
        .arg(level)
        .arg(win)
        .arg(lose)
        .arg(draw)
        .arg(rate);
}

std::optional<RecordDataJson> RecordDataJson::FromJSON(const QString& text) {
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    if (!json.isObject()) return std::nullopt;
    return RecordDataJson{json["level"].toInt(), json["win"].toInt(), json["lose"].toInt(),
                          json["draw"].toInt(), json["rate"].toInt()};
}
