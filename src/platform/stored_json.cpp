/*
 * Reads JSON in three passes: Mended replaces what is not valid Unicode, WithoutOverflows turns
 * numbers beyond a double into null, and the library then parses without throwing. Parse and Read
 * share this path through Parsed, while NamesAKeyTwice makes the same two rewrites but listens to
 * the parser's events. Int, Float and Text take a parsed value strictly by its type, and ToQt
 * converts a whole tree. Writable does for outgoing text what Mended does for lone halves in
 * incoming text.
 */
#include "platform/stored_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "platform/log.h"

namespace StoredJson {

namespace {

constexpr char16_t kHighFirst = 0xD800, kLowFirst = 0xDC00, kLowLast = 0xDFFF;

// None when fewer than six bytes are left, so Mended may ask for a second half beyond the end of
// the text.
std::optional<char16_t> Escaped(const QByteArray& bytes, qsizetype at) {
    if (at + 6 > bytes.size() || bytes[at] != '\\' || bytes[at + 1] != 'u') return std::nullopt;
    bool isHex = false;
    const uint unit = bytes.mid(at + 2, 4).toUInt(&isHex, 16);
    return isHex ? std::optional<char16_t>(char16_t(unit)) : std::nullopt;
}

bool IsHigh(char16_t unit) { return unit >= kHighFirst && unit < kLowFirst; }
bool IsLow(char16_t unit) { return unit >= kLowFirst && unit <= kLowLast; }

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Whether a number literal is too large for a double, as 1e400 or an integer of 400 digits is; one too close
// to 0 reads as 0 and is no trouble.
bool Overflows(std::string_view literal) {
    double value = 0;
    // from_chars gives this one error for both 1e400 and 1e-400, so the digits must tell them
    // apart.
    if (std::from_chars(literal.data(), literal.data() + literal.size(), value).ec !=
        std::errc::result_out_of_range)
        return false;
    // The decimal exponent of the first digit that is not 0 tells too large from too small.
    const std::size_t exponentAt = literal.find_first_of("eE");
    const std::string_view mantissa = literal.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = literal.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        // The cap keeps a very long exponent from overflowing the sum, and is still far beyond
        // what a double holds.
        for (const char digit : digits) exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    // Without a point, find gives npos and min makes that the length, as if the point stood after
    // the last digit.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    // The place of the first significant digit relative to the point: 3 for 123.4 and -2 for
    // 0.001. So 1e400 gives 1 + 400 and is too large, while 0.001e-400 gives -2 - 400 and is
    // merely tiny.
    const long long order = first < point ? (long long)(point - first) : -(long long)(first - point - 1);
    return order + exponent > 0;
}

// `text` with each number that no double holds written as null, which every reader reads as absent: the
// library would refuse the whole text for one such number.
QByteArray WithoutOverflows(const QByteArray& text, int* dropped = nullptr) {
    QByteArray out;
    out.reserve(text.size());
    bool inString = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            out += c;
            // An escaped character is copied together with its backslash, so that an escaped quote
            // does not end the string.
            if (c == '\\' && at + 1 < text.size()) {
                out += text[++at];
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') inString = true;
        // A number begins only with a digit or a minus, so the "e" of true and false is copied
        // like any other letter.
        if (!IsNumberCharacter(c) || c == '+' || c == '.' || c == 'e' || c == 'E') {
            out += c;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && IsNumberCharacter(text[end])) ++end;
        const QByteArray literal = text.mid(at, end - at);
        const bool overflows = Overflows(std::string_view(literal.constData(), literal.size()));
        if (overflows && dropped) ++*dropped;
        out += overflows ? QByteArray("null") : literal;
        // The loop's own step then lands on the character after the number, which may be a comma
        // or bracket and must still be copied.
        at = end - 1;
    }
    return out;
}

}  // namespace

QByteArray Mended(const QByteArray& bytes, bool* mended) {
    // Raw bytes that are no UTF-8 (a raw half among them) are replaced as the text is decoded.
    QByteArray text = QString::fromUtf8(bytes).toUtf8();
    bool changed = text != bytes;
    // Then the escaped halves, which only a string holds: "\\ud83d" is a backslash and letters.
    QByteArray out;
    out.reserve(text.size());
    bool inString = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // An escaped quote inside a string does not get here: the step below for other escapes
        // copies it along with its backslash.
        if (c == '"') inString = !inString;
        if (!inString || c != '\\' || at + 1 >= text.size()) {
            out += c;
            continue;
        }
        const std::optional<char16_t> unit = Escaped(text, at);
        // Both bytes are passed over at once. Otherwise the second of two backslashes would be
        // taken for the start of an escape.
        if (!unit) {
            out += text.mid(at, 2);
            ++at;
            continue;
        }
        const std::optional<char16_t> next = IsHigh(*unit) ? Escaped(text, at + 6) : std::nullopt;
        if (next && IsLow(*next)) {
            out += text.mid(at, 12);
            at += 11;
        } else if (IsHigh(*unit) || IsLow(*unit)) {
            out += "\\ufffd";
            changed = true;
            at += 5;
        } else {
            out += text.mid(at, 6);
            at += 5;
        }
    }
    if (mended) *mended = changed;
    return out;
}

namespace {

Json Parsed(const QByteArray& bytes, int* dropped) {
    const QByteArray text = WithoutOverflows(Mended(bytes), dropped);
    // With exceptions off, a broken text gives a discarded value. It becomes null here, so a
    // caller of Parse can't tell it from a text that says null.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    return json.is_discarded() ? Json() : json;
}

}  // namespace

Json Parse(const QByteArray& bytes) { return Parsed(bytes, nullptr); }

bool NamesAKeyTwice(const QByteArray& bytes) {
    const QByteArray text = WithoutOverflows(Mended(bytes));
    // One set of names for each open object, the innermost last, so a name may recur in a nested
    // object: {"a":{"a":1}} is no repeat, {"a":1,"a":2} is one.
    std::vector<std::set<std::string>> objects;
    bool twice = false;
    const auto notice = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) objects.emplace_back();
        if (event == Json::parse_event_t::object_end && !objects.empty()) objects.pop_back();
        if (event == Json::parse_event_t::key && !objects.empty() &&
            !objects.back().insert(parsed.get<std::string>()).second)
            twice = true;
        // Keeping each value lets the parser report the events inside it. In a text that breaks
        // off, a repeat before the break still counts.
        return true;
    };
    const Json discarded = Json::parse(text.begin(), text.end(), notice, false);
    (void)discarded;
    return twice;
}

Json Read(const QByteArray& bytes, const QString& what) {
    int dropped = 0;
    Json json = Parsed(bytes, &dropped);
    // Blank text and a plain null also read as null, but are no error and leave the log alone.
    if (json.is_null() && !bytes.trimmed().isEmpty() && bytes.trimmed() != "null") {
        Log::Error(QString("%1 is no JSON and reads as absent").arg(what));
    } else if (dropped > 0) {
        Log::Error(QString("%1 holds %2 number(s) too large for any reader, which read as absent")
                       .arg(what)
                       .arg(dropped));
    }
    return json;
}

QJsonValue ToQt(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            QJsonObject object;
            for (const auto& [name, member] : value.items())
                object.insert(QString::fromStdString(name), ToQt(member));
            return object;
        }
        case Json::value_t::array: {
            QJsonArray array;
            for (const Json& element : value) array.append(ToQt(element));
            return array;
        }
        case Json::value_t::string: return QString::fromStdString(value.get<std::string>());
        case Json::value_t::boolean: return value.get<bool>();
        case Json::value_t::number_integer: return qint64(value.get<std::int64_t>());
        // The parser gives this type to whole numbers without a minus. Those above the largest
        // qint64 go over as doubles and may lose their last digits.
        case Json::value_t::number_unsigned: {
            const auto whole = value.get<std::uint64_t>();
            return whole <= std::uint64_t(std::numeric_limits<qint64>::max()) ? QJsonValue(qint64(whole))
                                                                              : QJsonValue(double(whole));
        }
        case Json::value_t::number_float: return value.get<double>();
        default: return QJsonValue::Null;
    }
}

std::optional<int> Int(const Json& value) {
    // Unsigned values must be checked first, because is_number_integer is true for them too:
    // 18446744073709551615 read as a signed number would come out as -1 and pass the range check.
    // A literal such as 5.0 is a float to the parser and gives none.
    if (value.is_number_unsigned()) {
        const auto whole = value.get<std::uint64_t>();
        return whole <= std::uint64_t(std::numeric_limits<int>::max()) ? std::optional<int>(int(whole))
                                                                       : std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto whole = value.get<std::int64_t>();
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(whole);
}

std::optional<float> Float(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // The range is checked before the cast, since converting a double beyond a float's range is
    // undefined. 1e39 gives none, while digits that a float can't keep are just rounded.
    const bool fits = std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
    return fits ? std::optional<float>(float(number)) : std::nullopt;
}

std::optional<QString> Text(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

QString Writable(const QString& text) {
    if (text.isValidUtf16()) return text;
    QString whole;
    whole.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        // A pair is copied as one step, so its low half is not met alone in the next round. A lone
        // half is swapped unit for unit, which leaves the length as it was.
        if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            whole += c;
            whole += text[++at];
        } else {
            whole += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return whole;
}

}  // namespace StoredJson
