#include "platform/stored_json.h"

#include <cmath>
#include <limits>

namespace StoredJson {

namespace {

constexpr char16_t kHighFirst = 0xD800, kLowFirst = 0xDC00, kLowLast = 0xDFFF;

std::optional<char16_t> Escaped(const QByteArray& bytes, qsizetype at) {
    if (at + 6 > bytes.size() || bytes[at] != '\\' || bytes[at + 1] != 'u') return std::nullopt;
    bool isHex = false;
    const uint unit = bytes.mid(at + 2, 4).toUInt(&isHex, 16);
    return isHex ? std::optional<char16_t>(char16_t(unit)) : std::nullopt;
}

bool IsHigh(char16_t unit) { return unit >= kHighFirst && unit < kLowFirst; }
bool IsLow(char16_t unit) { return unit >= kLowFirst && unit <= kLowLast; }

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
        if (c == '"') inString = !inString;
        if (!inString || c != '\\' || at + 1 >= text.size()) {
            out += c;
            continue;
        }
        const std::optional<char16_t> unit = Escaped(text, at);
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

Json Parse(const QByteArray& bytes) {
    const QByteArray text = Mended(bytes);
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    return json.is_discarded() ? Json() : json;
}

std::optional<int> Int(const Json& value) {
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
