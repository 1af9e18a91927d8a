#include "persistence/storage/flags_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct MemberNames {
    const char *number, *flags;
};
constexpr MemberNames kIconMembers{"category", "categoryID"};
constexpr MemberNames kEventMembers{"event_id", "event_sub_id"};

QString Write(MemberNames names, int number, const QList<int>& flags) {
    QJsonArray array;
    for (const int flag : flags) array.append(flag);
    return QJsonDocument({{names.number, number}, {names.flags, array}}).toJson(QJsonDocument::Compact);
}

template <typename Record>
std::optional<Record> Read(MemberNames names, const QString& text) {
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    if (!json.isObject()) return std::nullopt;
    QList<int> flags;
    for (const QJsonValue flag : json[names.flags].toArray()) flags.append(flag.toInt());
    return Record{json[names.number].toInt(), flags};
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
