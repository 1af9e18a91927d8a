#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// The one reading of every JSON text that the game reads: the store's file, a saved game, a carried result, a
// backup's snapshot, the kept reports, the settings and the desktop services' state. A text
// that cannot be written as UTF-8 (a lone half of a UTF-16 pair, escaped or raw, or a byte that is no UTF-8)
// reads as U+FFFD, so that no single character sets a whole file aside; everything else is JSON as it stands.
// A number reads by the form of its literal: a whole number is one written without fraction or exponent. A
// number too large for any reader (1e400, an integer of 400 digits) reads as null, so that it costs no more
// than itself.
namespace StoredJson {

using Json = nlohmann::json;

// Null for text that is no JSON.
Json Parse(const QByteArray& bytes);
inline Json Parse(const QString& text) { return Parse(text.toUtf8()); }
// Parse, with one line in the log naming `what` when the text is no JSON, or when it holds numbers that no
// reader holds and that read as absent.
Json Read(const QByteArray& bytes, const QString& what);
inline Json Read(const QString& text, const QString& what) { return Read(text.toUtf8(), what); }
// Whether an object of the text names a key twice, of which a parse reads only the last.
bool NamesAKeyTwice(const QByteArray& bytes);
// The same value for the readers that take Qt's: a whole number stays whole.
QJsonValue ToQt(const Json& value);
// `bytes` with each lone half of a UTF-16 pair and each byte that is no UTF-8 replaced by U+FFFD; whether any
// was is `mended`.
QByteArray Mended(const QByteArray& bytes, bool* mended = nullptr);

// A whole number within 32 bits.
std::optional<int> Int(const Json& value);
// Any number that a float holds.
std::optional<float> Float(const Json& value);
std::optional<QString> Text(const Json& value);

// The form the store writes a text in: a lone half of a UTF-16 pair becomes U+FFFD, so that what is written
// is what is read back.
QString Writable(const QString& text);
// A text for JSON, which the reader reads back as it is.
inline std::string ToUtf8(const QString& text) { return Writable(text).toStdString(); }

}  // namespace StoredJson
