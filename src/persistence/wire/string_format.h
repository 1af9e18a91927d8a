#pragma once

#include "persistence/wire/wire_codec.h"

// A record as printable text, for where only text fits: its MessagePack, raw-deflated, in Base64. Reading
// throws Wire::Error for a text that is no such thing.
namespace StringFormat {

QString BytesToString(const QByteArray& bytes);
QByteArray StringToBytes(const QString& text);

template <typename T>
QString Serialize(const T& record) {
    return BytesToString(Wire::Pack(record));
}

template <typename T>
T Deserialize(const QString& text) {
    return Wire::Unpack<T>(StringToBytes(text));
}

}  // namespace StringFormat
