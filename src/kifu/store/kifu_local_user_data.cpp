#include "kifu/store/kifu_local_user_data.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "kifu/codec/packed_kifu.h"
#include "persistence/storage/save_data.h"
#include "platform/stored_json.h"

namespace {

using StoredJson::Json;

void ForEachMember(auto& record, const auto& visit) {
    visit("id", record.id);
    visit("generateId", record.generateId);
    visit("kifu", record.kifu);
    visit("level", record.level);
    visit("result", record.result);
    visit("playType", record.playType);
    visit("time", record.time);
    visit("count", record.count);
    visit("order", record.order);
    visit("unique", record.unique);
    visit("outeCount", record.outeCount);
    visit("appVer", record.appVer);
    visit("int01", record.int01);
    visit("int02", record.int02);
    visit("int03", record.int03);
    visit("string01", record.string01);
    visit("string02", record.string02);
    visit("string03", record.string03);
    visit("insertDatetime", record.insertDatetime);
    visit("insertDate", record.insertDate);
    visit("teai", record.teai);
}

nlohmann::ordered_json ToValue(int number) { return number; }
nlohmann::ordered_json ToValue(const QString& text) { return StoredJson::ToUtf8(text); }
// A member of another type, or one that does not read as the store reads its own values, keeps its default.
bool Read(const Json& value, int& number) {
    const std::optional<int> read = StoredJson::Int(value);
    if (read) number = *read;
    return read.has_value();
}
bool Read(const Json& value, QString& text) {
    const std::optional<QString> read = StoredJson::Text(value);
    if (read) text = *read;
    return read.has_value();
}

}  // namespace

QString KifuLocalUserData::ToJson() const {
    nlohmann::ordered_json json;
    ForEachMember(*this, [&](const char* name, const auto& member) { json[name] = ToValue(member); });
    return QString::fromStdString(json.dump());
}

KifuLocalUserData KifuLocalUserData::FromJson(const QString& text) {
    const Json json = StoredJson::Parse(text);
    if (!json.is_object()) throw std::invalid_argument("not a saved game");
    KifuLocalUserData record;
    bool countReads = false, resultReads = false;
    ForEachMember(record, [&](const char* name, auto& member) {
        const auto value = json.find(name);
        const bool reads = value != json.end() && Read(*value, member);
        if (std::string_view(name) == "count") countReads = reads;
        if (std::string_view(name) == "result") resultReads = reads;
    });
    // A result that does not read is none, not the win that its default would show.
    if (!resultReads) record.result = SaveData::kNoResult;
    // A count of plies that does not read, or lies below none, is that of the moves stored.
    if (!countReads || record.count < 0) record.count = PackedKifu::PliesOf(record.kifu.toStdString());
    // Counts are never below none.
    for (int* count : {&record.time, &record.outeCount}) *count = std::max(*count, 0);
    return record;
}

KifuData KifuLocalUserData::ToKifuData() const {
    // A handicap number that the table does not know is an even game, as the export has always written it.
    const int start = teai >= 0 && teai < Kyokumen::kTeaiCount ? teai : 0;
    PackedKifu::Replay replay = PackedKifu::Validate(kifu.toStdString(), start);
    if (!replay) throw std::invalid_argument(replay.error);
    // Every screen reads the numbers as the row shows them, and so does the export: an opponent that is no
    // level is a person, a result that is damaged none, and any side but the first the second.
    const int shownLevel = level >= SaveData::kPlayer.low && level <= SaveData::kPlayer.high ? level : -1;
    const int shownOrder = order != 0 ? 1 : 0;
    return {id,         std::move(replay.moves),
            shownLevel, SaveData::ResultShown(result).value_or(SaveData::kNoResult),
            playType,   time,
            count,      shownOrder,
            unique,     outeCount,
            string01,   insertDatetime,
            string02,   start};
}
