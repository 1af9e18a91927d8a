#pragma once

#include <QString>

// Something that the player is given. The login bonus, the fortunes, the presents and the events each number
// the kinds in their own way, and all come down to this.
struct Prize {
    enum Kind { Diamonds, Coins, Densho, AvatarPart };

    Kind kind;
    // How many; for an avatar part, its id.
    int count;

    // Adds it to the player's belongings; the caller flushes. A part that the catalogue lacks gives nothing.
    void Credit() const;
    // Whether Credit gives anything: at least one of a currency, or a part that the catalogue has.
    bool GivesSomething() const;
    // Whether the balance holds all of it: Credit stops at the balance's most, and gives the rest to nobody.
    bool FitsTheBalance() const;

    QString Sprite() const;
    // In the interface language.
    QString Name() const;
};
