#include "kifu/store/record_data_json.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "persistence/storage/stored_ranges.h"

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
    // The results are counts of games, read as the store reads them.
    const auto count = [&](const char* name) {
        return std::clamp(json[name].toInt(), SaveData::kGames.low, SaveData::kGames.high);
    };
    return RecordDataJson{json["level"].toInt(), count("win"), count("lose"), count("draw"),
                          json["rate"].toInt()};
}
