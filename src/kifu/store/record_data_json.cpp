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
    // The results are counts: a damaged one is never below none.
    const auto count = [&](const char* name) { return std::max(json[name].toInt(), 0); };
    return RecordDataJson{json["level"].toInt(), count("win"), count("lose"), count("draw"),
                          json["rate"].toInt()};
}
