/*
 * Reads typed fields from a request's form and throws Refusal for what is missing or malformed.
 * The other readers all start from Text, so a missing field is refused the same way in each.
 */
#include "server/core/call.h"

#include <algorithm>

namespace Server {
namespace {

Refusal BadField(const char* field) { return Refusal(std::string("bad field ") + field); }

int IntOf(const QString& text, const char* field) {
    bool isNumber = false;
    // Fails for an empty text and for a number outside the range of int, so both are refused.
    const int number = text.toInt(&isNumber);
    if (!isNumber) throw BadField(field);
    return number;
}

}  // namespace

QString Call::Text(const char* field) const {
    // If a field is sent twice, the first one counts.
    const auto entry = std::ranges::find(form, QString(field), &Http::Form::value_type::first);
    if (entry == form.end()) throw Refusal(std::string("missing field ") + field);
    return entry->second;
}

int Call::Int(const char* field, int lowest, int highest) const {
    const int number = IntOf(Text(field), field);
    // Both bounds are allowed values: with 0 and 1, just those two pass.
    if (number < lowest || number > highest) throw BadField(field);
    return number;
}

QList<int> Call::Ints(const char* field, QChar separator) const {
    QList<int> numbers;
    for (const QString& piece : Text(field).split(separator, Qt::SkipEmptyParts))
        numbers.append(IntOf(piece, field));
    return numbers;
}

DateTime Call::Time(const char* field) const {
    const std::optional<DateTime> time = DateTime::TryParse(Text(field));
    if (!time) throw BadField(field);
    return *time;
}

QString Call::UserId(const char* field) const {
    const QString id = Text(field);
    if (db.Rows("SELECT 1 FROM users WHERE generate_id = ?", {id}).isEmpty()) throw Refusal("unknown user");
    return id;
}

}  // namespace Server
