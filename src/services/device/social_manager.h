#pragma once

#include <QString>
#include <functional>

// Ties the player's platform account to this installation's user id. The server's side of that tie is
// read and written through SocialApi.
class SocialManager {
public:
    // The server's switch for signing in before a random online match.
    static bool IsActive();
    // The account id of the last successful sign-in; empty before the first.
    static QString UserId();
    static bool IsSignIn() { return !UserId().isEmpty(); }
    // Tells the server of a new rating while an account id is stored, whatever the switch says, once the
    // store has kept it.
    static void ReportRate(int rate);
    // The last sign-in failed where the device could not store: the account's id, or anything at all for want
    // of room.
    static bool SignInNotStored();

    // Exactly one of the actions runs, in a later frame. A sign-in that fails shows error E15 itself and is
    // followed by `success` all the same: judge the outcome by UserId.
    static void SignIn(std::function<void()> success = {}, std::function<void()> failure = {});
};
