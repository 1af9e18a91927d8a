#pragma once

#include "persistence/storage/computed_preference.h"

// What the mail forms share. The addresses are the settings "Contact".
namespace ContactMail {

// The destination that is stored under `key`, or the built-in one.
QString Destination(const QString& key);
QString ExampleAccount();

// The account's name with the mail service's domain, in place of any that was typed.
QString CompleteAccount(const QString& typed);
// Whether the player has typed something that starts with a name.
bool IsAccount(const QString& typed, const QString& example);

// The product's name, `gap` and the topic in brackets.
QString Subject(const QString& topic, const QString& gap);
// The line above the facts that support needs, with an empty line before and after it.
QString Separator(const QString& title);
// One line each for the version, the system, the device and its language.
QString DeviceFacts();

// Hands the mail to the player's mail program.
void Open(const QString& destination, const QString& subject, const QString& body);

// Where the game's own forms write to.
extern const ComputedPreference<QString> MailAddress;

}  // namespace ContactMail
