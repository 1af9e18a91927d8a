#include "kifu/store/kifu_local_user_data.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "kifu/codec/packed_kifu.h"

namespace {

using Json = nlohmann::ordered_json;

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

Json ToValue(int number) { return number; }
Json ToValue(const QString& text) { return text.toStdString(); }
// A member of another type, or a number that no int holds, keeps its default.
void Read(const Json& value, int& number) {
    if (!value.is_number_integer()) return;
    const auto wide = value.get<std::int64_t>();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT_MAX)) return;
    if (wide >= INT_MIN && wide <= INT_MAX) number = static_cast<int>(wide);
}
void Read(const Json& value, QString& text) {
    if (value.is_string()) text = QString::fromStdString(value.get<std::string>());
}

}  // namespace

QString KifuLocalUserData::ToJson() const {
    Json json;
    ForEachMember(*this, [&](const char* name, const auto& member) { json[name] = ToValue(member); });
    return QString::fromStdString(json.dump());
}

KifuLocalUserData KifuLocalUserData::FromJson(const QString& text) {
    const Json json = Json::parse(text.toStdString());
    if (!json.is_object()) throw std::invalid_argument("not a saved game");
    KifuLocalUserData record;
    ForEachMember(record, [&](const char* name, auto& member) {
        if (json.contains(name)) Read(json[name], member);
    });
    // Counts are never below none.
    for (int* count : {&record.time, &record.count, &record.outeCount}) *count = std::max(*count, 0);
    return record;
}

KifuData KifuLocalUserData::ToKifuData() const {
    // A handicap number that the table does not know is an even game, as the export has always written it.
    const int start = teai >= 0 && teai < Kyokumen::kTeaiCount ? teai : 0;
    PackedKifu::Replay replay = PackedKifu::Validate(kifu.toStdString(), start);
    if (!replay) throw std::invalid_argument(replay.error);
    return {
        id,       std::move(replay.moves), level,    result, playType, time, count, order, unique, outeCount,
        string01, insertDatetime,          string02, start};
}
