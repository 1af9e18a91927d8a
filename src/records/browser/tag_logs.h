#pragma once

#include <QString>

// What this player has done with other players' tags. An own tag is never new, and cannot be liked or hidden.
struct TagLogs {
    static bool IsOwn(const QString& ownerId);
    static bool IsNew(int id, const QString& ownerId);
    // Whether it may still be liked, and hidden.
    static bool IsLike(int id, const QString& ownerId);
    static bool IsNG(int id, const QString& ownerId);
    // It has been hidden.
    static bool IsNGTarget(int id);
    // The hidden ids that the list of all tags asks the server to leave out, in their stored form: the
    // newest, as many as fit in a form that the server takes. The older ones are still left out of the rows.
    static QString NGSent();

    // Only a mark: the New of a tag that was opened comes back should it be lost.
    static void SetNew(int id);
    // A like and a hide are the player's choice, kept before anything shows them or tells the server: false
    // once the dialog says that it could not be kept, and the tag may still be liked or hidden.
    [[nodiscard]] static bool SetLike(int id);
    [[nodiscard]] static bool SetNG(int id);
};
