#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/clock.h"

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
// A stamp of the app's running time, from which a period counts down.
class RestData {
public:
    // Seconds since the stamp.
    float Span() const { return static_cast<float>(Clock::UnscaledTime()) - updateRealtimeSinceStartup; }
    // What is left of `restTime` seconds that began at the stamp; never below 0.
    float GetRest(float restTime) const { return restTime <= 0 ? 0 : std::max(restTime - Span(), 0.0f); }

    float updateRealtimeSinceStartup = static_cast<float>(Clock::UnscaledTime());
};

struct MessagePackObjectBase {
    // No reply of this game carries a stamp, so `restData` stays null.
    static constexpr bool UseRestData = false;

    QString error;  // empty on success
    // Never on the wire.
    std::shared_ptr<const RestData> restData = UseRestData ? std::make_shared<RestData>() : nullptr;
    WIRE_FIELDS(error)
};

}  // namespace BM3::Mvc::Core

using WebReply = BM3::Mvc::Core::MessagePackObjectBase;
