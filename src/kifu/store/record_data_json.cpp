#include "kifu/store/record_data_json.h"

#include "persistence/storage/stored_ranges.h"
#include "platform/stored_json.h"

QString RecordDataJson::ToJSON() const {
    return QString(R"({"level":%1,"win":%2,"lose":%3,"draw":%4,"rate":%5})")
        .arg(level)
        .arg(win)
        .arg(lose)
        .arg(draw)
        .arg(rate);
}

std::optional<RecordDataJson> RecordDataJson::FromJSON(const QString& text) {
    const StoredJson::Json json = StoredJson::Parse(text);
    if (!json.is_object()) return std::nullopt;
    // Each member reads as the store reads its own numbers: one that does not is 0.
    const auto number = [&](const char* name) {
        const auto member = json.find(name);
        return member == json.end() ? 0 : StoredJson::Int(*member).value_or(0);
    };
    // The results are counts of games.
    const auto count = [&](const char* name) {
        return std::clamp(number(name), SaveData::kGames.low, SaveData::kGames.high);
    };
    return RecordDataJson{number("level"), count("win"), count("lose"), count("draw"), number("rate")};
}
