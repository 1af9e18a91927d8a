/*
 * Turns a record of one number and its list of optional flags into compact JSON text and back. The
 * two record types share one writer and one reader, and differ only in the member names passed to
 * them. Both directions take the same names, so what is written can be read again.
 */
#include "persistence/storage/flags_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/stored_json.h"

namespace {

struct MemberNames {
    const char *number, *flags;
};
constexpr MemberNames kIconMembers{"category", "categoryID"};
constexpr MemberNames kEventMembers{"event_id", "event_sub_id"};

QString Write(MemberNames names, int number, const QList<std::optional<int>>& flags) {
    QJsonArray array;
    // An absent flag is written as null rather than left out, because a flag's position is its
    // meaning: 1, absent, 0 becomes [1,null,0].
    for (const auto& flag : flags) array.append(flag ? QJsonValue(*flag) : QJsonValue());
    return QJsonDocument({{names.number, number}, {names.flags, array}}).toJson(QJsonDocument::Compact);
}

// None for a text that is no object, or whose number does not read; a flag that does not read is absent.
template <typename Record>
std::optional<Record> Read(MemberNames names, const QString& text) {
    const StoredJson::Json json = StoredJson::Read(text, QString("A backup's %1 record").arg(names.number));
    if (!json.is_object()) return std::nullopt;
    const auto number = json.find(names.number);
    const auto read = number == json.end() ? std::nullopt : StoredJson::Int(*number);
    if (!read) return std::nullopt;
    QList<std::optional<int>> flags;
    // Only the number is required. A missing list, or one that is no array, leaves the flags empty
    // and the record still reads.
    const auto list = json.find(names.flags);
    if (list != json.end() && list->is_array()) {
        for (const StoredJson::Json& flag : *list) flags.append(StoredJson::Int(flag));
    }
    // Filled by position, so a record type must declare its number first and its flags second.
    return Record{*read, flags};
}

}  // namespace

QString OnlineIconBuyJson::ToJSON() const { return Write(kIconMembers, category, categoryID); }

std::optional<OnlineIconBuyJson> OnlineIconBuyJson::FromJSON(const QString& text) {
    return Read<OnlineIconBuyJson>(kIconMembers, text);
}

QString UserEventJson::ToJSON() const { return Write(kEventMembers, event_id, event_sub_id); }

std::optional<UserEventJson> UserEventJson::FromJSON(const QString& text) {
    return Read<UserEventJson>(kEventMembers, text);
}
