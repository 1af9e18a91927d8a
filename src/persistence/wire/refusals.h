#pragma once

#include <QString>

// The refusals of the server that the game tells apart. Each is one text, which the server answers with as
// its error text and by which the game knows it, so that neither side can reword it alone.
namespace Refusals {

// Too many calls like it wait at once.
inline constexpr char kBusy[] = "too many calls of this kind wait; try again later";
// Its address has stored too much of late.
inline constexpr char kStoresTooFast[] = "too many stores from this address; try again later";
// Its address has registered too many users of late.
inline constexpr char kRegistersTooFast[] = "too many new users from this address; try again later";
// The store holds all that it may, and the call would add to it.
inline constexpr char kStoreFull[] = "the store is full";
inline constexpr char kWrongPassword[] = "the name and the password do not match";
// The hub holds all the streams that it may, none of which may give way: the answer to each call on a
// stream that it has refused.
inline constexpr char kHubFull[] = "the hub has no room for another player; try again later";

enum class Kind {
    Other,
    // The same call may pass later, as it stands: the player is told so, rather than that what they typed is
    // wrong.
    ForAWhile,
    // The server has no room for what the call would store.
    Full,
};

inline Kind KindOf(const QString& error) {
    for (const char* text : {kBusy, kStoresTooFast, kRegistersTooFast, kHubFull})
        if (error == QLatin1String(text)) return Kind::ForAWhile;
    return error == QLatin1String(kStoreFull) ? Kind::Full : Kind::Other;
}

}  // namespace Refusals
