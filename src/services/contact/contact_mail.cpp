/*
 * Assembles the texts that the mail forms share and starts the mail as a mailto link. Fixed
 * addresses are read from the settings "Contact", and a destination stored in the preferences goes
 * before the built-in one. Callers build the subject and the body first and pass them to Open
 * unencoded.
 */
#include "services/contact/contact_mail.h"

#include <QUrl>

#include "platform/assets.h"
#include "platform/device.h"

namespace {

constexpr char kMailAddressKey[] = "ContactManager.MailAddressKey";

QString Setting(const char* name) { return Assets::Settings("Contact")[name].toString(); }

}  // namespace

constexpr ComputedPreference<QString> ContactMail::MailAddress{
    [] { return Destination(kMailAddressKey); },
    [](const QString& address) { Preferences::SetString(kMailAddressKey, address); }};

QString ContactMail::Destination(const QString& key) {
    return Preferences::GetString(key, Setting("address"));
}
QString ContactMail::ExampleAccount() { return Setting("exampleAccount"); }

QString ContactMail::CompleteAccount(const QString& typed) {
    return (typed.startsWith('@') ? typed : typed.section('@', 0, 0)) + '@' + Setting("accountDomain");
}

bool ContactMail::IsAccount(const QString& typed, const QString& example) {
    return !typed.isEmpty() && typed != example && !typed.startsWith('@');
}

QString ContactMail::Subject(const QString& topic, const QString& gap) {
    return Device::ProductName() + gap + "【" + topic + "】";
}

QString ContactMail::Separator(const QString& title) { return "\n\n---------" + title + "---------\n\n"; }

QString ContactMail::DeviceFacts() {
    return QString("Ver      : %1\nOS       : %2\nDevice   : %3\nLanguage : %4\n")
        .arg(Device::AppVersion(), Device::OperatingSystem(), Device::Model(), Device::SystemLanguage());
}

void ContactMail::Open(const QString& destination, const QString& subject, const QString& body) {
    // Encoding keeps an ampersand or a line break in the texts from ending a field of the link.
    Device::OpenUrl("mailto:" + destination + "?subject=" + QUrl::toPercentEncoding(subject) +
                    "&body=" + QUrl::toPercentEncoding(body));
}
