#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/clock.h"

// Names the fields of a record that travel, in the order of their keys; wire_codec.h does the rest. A field
// is an integer, bool, float, enumeration, QString (null is nil), record, std::optional of a record,
// Wire::List or Wire::Unused.
#define WIRE_FIELDS(...)                                      \
    auto WireFields() { return std::tie(__VA_ARGS__); }       \
    auto WireFields() const { return std::tie(__VA_ARGS__); } \
    static constexpr std::string_view WireFieldNames() { return #__VA_ARGS__; }

// Names those of the fields that no log may show: a user's id, which is all that the server knows a player
// by, and whatever else opens an account or holds an id. A record with a field whose name calls it a user's
// id (Wire::NamesAUserId) does not compile unless the field is named here.
#define WIRE_SECRETS(...) \
    static constexpr std::string_view WireSecretNames() { return #__VA_ARGS__; }

// Names the fields of a reply that its calls act on: what they book, reset, forget, credit or remove by. A
// reply whose array stops before such a field, or holds nil in its place, does not read, so that its call
// fails and changes nothing, as for any reply that does not read: a short answer is never taken for the
// server's "none".
#define WIRE_NEEDED(...) \
    static constexpr std::string_view WireNeededNames() { return #__VA_ARGS__; }

namespace Wire {

// The names of a WIRE_FIELDS or WIRE_SECRETS list, in order.
constexpr std::vector<std::string_view> SplitNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t comma = std::min(list.find(','), list.size());
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!name.empty()) names.push_back(name);
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return names;
}

// Whether a field's name says that it holds a user's id: the server's "generate id" in any spelling, a user's
// or an owner's id, a uid, or the id of a sign-in platform's account, which finds the user's binding and with
// it the user's id.
constexpr bool NamesAUserId(std::string_view name) {
    std::string plain;
    for (const char letter : name) {
        if (letter == '_') continue;
        plain.push_back(letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter);
    }
    const auto has = [&](std::string_view part) { return plain.find(part) != std::string::npos; };
    return has("generateid") || has("userid") || has("ownerid") || plain == "uid" || plain == "google" ||
           plain == "apple";
}

template <typename T>
constexpr std::vector<std::string_view> SecretNames() {
    if constexpr (requires { T::WireSecretNames(); }) return SplitNames(T::WireSecretNames());
    return {};
}

template <typename T>
constexpr bool IsSecret(std::string_view field) {
    const std::vector<std::string_view> secrets = SecretNames<T>();
    return std::ranges::find(secrets, field) != secrets.end();
}

// Whether every field of T whose name calls it a user's id is among its secrets, and every secret is a field.
template <typename T>
constexpr bool DeclaresItsSecrets() {
    const std::vector<std::string_view> fields = SplitNames(T::WireFieldNames());
    for (const std::string_view field : fields) {
        if (NamesAUserId(field) && !IsSecret<T>(field)) return false;
    }
    for (const std::string_view secret : SecretNames<T>()) {
        if (std::ranges::find(fields, secret) == fields.end()) return false;
    }
    return true;
}

template <typename T>
constexpr std::vector<std::string_view> NeededNames() {
    if constexpr (requires { T::WireNeededNames(); }) return SplitNames(T::WireNeededNames());
    return {};
}

// The keys of the fields that T needs, each of which must be a field.
template <typename T>
constexpr bool DeclaresItsNeeds() {
    const std::vector<std::string_view> fields = SplitNames(T::WireFieldNames());
    for (const std::string_view needed : NeededNames<T>()) {
        if (std::ranges::find(fields, needed) == fields.end()) return false;
    }
    return true;
}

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
