#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <tuple>

// Names the fields of a record that travel, in the order of their keys; wire_codec.h does the rest. A field
// is an integer, bool, float, enumeration, QString (null is nil), record, std::optional of a record,
// Wire::List or Wire::Unused.
#define WIRE_FIELDS(...)                                \
    auto WireFields() { return std::tie(__VA_ARGS__); } \
    auto WireFields() const { return std::tie(__VA_ARGS__); }

namespace Wire {

// A list that may also be nil, as it is by default. Nil reads as empty for callers who do not care.
template <typename T>
class List : public QList<T> {
public:
    List() = default;
    List(QList<T> rows) : QList<T>(std::move(rows)), given(true) {}
    List(std::initializer_list<T> rows) : List(QList<T>(rows)) {}

    bool IsNil() const { return !given && this->isEmpty(); }

private:
    bool given = false;
};

// A key that is skipped when reading and written as the zero value of T.
template <typename T>
struct Unused {};

// The base of a record that is never nil, not even as the row of a list.
struct ValueRecord {};

}  // namespace Wire

namespace BM3::Mvc::Core {

// The base of every reply of the web API, and the whole of some.
struct MessagePackObjectBase {
    QString error;  // empty on success
    WIRE_FIELDS(error)
};

}  // namespace BM3::Mvc::Core

using WebReply = BM3::Mvc::Core::MessagePackObjectBase;
