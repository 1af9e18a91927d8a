/*
 * Turns analytics and attribution calls into lines of a text journal, and answers questions about
 * the installation and the analytics' dependencies from the settings. The calls that are noted
 * only choose their words; Note adds the time and the SDK's label and appends the line. No state
 * is held in memory between calls, so the code asks for no order among them.
 */
#include "platform/sdk/desktop_measurement.h"

#include <QFile>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/sdk/desktop_support.h"

namespace {

constexpr char kAnalytics[] = "analytics";
constexpr char kNamed[] = "attribution-1";
constexpr char kToken[] = "attribution-2";

// After the time, a named event "buy" with the value sku=a reads "simulated attribution-1: event
// buy sku=a". All three parts go into one arg call, so a "%1" inside a value stays as it is. A
// failure to open or write is logged, and the caller goes on.
void Note(const QString& sdk, const QStringList& words) {
    const QString line = QString("%1 simulated %2: %3\n")
                             .arg(DateTimeExtensions::ToPattern(Clock::Now()), sdk, words.join(' '));
    QFile journal(Desktop::JournalPath());
    if (!journal.open(QFile::Append) || journal.write(line.toUtf8()) < 0) {
        Log::Error("Cannot write " + journal.fileName());
    }
}

}  // namespace

QString Desktop::JournalPath() { return Profile::ServicesFolder() + "/journal.log"; }

void DesktopAnalytics::CheckDependencies(std::function<void(int)> done) {
    // The setting is read now and only the answer waits for a later frame. A missing setting reads
    // as 0, which is kAvailable.
    Desktop::Later(std::bind_front(done, Desktop::Setting("analyticsStatus").toInt()));
}
void DesktopAnalytics::SetCollectionEnabled(bool enabled) {
    Note(kAnalytics, {"collection", enabled ? "on" : "off"});
}
void DesktopAnalytics::SetUserProperty(const QString& name, const QString& value) {
    Note(kAnalytics, {"property", name + '=' + value});
}
// Like the log, the journal keeps no user id.
void DesktopAnalytics::SetUserId(const QString& id) { Note(kAnalytics, {"user", Log::Masked(id)}); }
void DesktopAnalytics::LogEvent(const QString& name) { Note(kAnalytics, {"event", name}); }

void DesktopNamedAttribution::SetAppId(const QString& id) { Note(kNamed, {"app", id}); }
void DesktopNamedAttribution::Start(const QString&) { Note(kNamed, {"start"}); }
void DesktopNamedAttribution::SetCustomerUserId(const QString& id) { Note(kNamed, {"user", id}); }
void DesktopNamedAttribution::SetCurrencyCode(const QString& code) { Note(kNamed, {"currency", code}); }

void DesktopNamedAttribution::SendEvent(const QString& name, const Values& values) {
    QStringList words{"event", name};
    for (const auto& [key, value] : values) words.append(key + '=' + value);
    Note(kNamed, words);
}

void DesktopTokenAttribution::SendEvent(const Event& event) {
    QStringList words{"event", event.token};
    // Without revenue the line ends after the token; with 120, JPY and t1 it goes on "120 JPY t1".
    if (event.revenue) words << QString::number(*event.revenue) << event.currency << event.transactionId;
    Note(kToken, words);
}

QString DesktopInstallation::AdvertisingId() const { return Desktop::Setting("advertisingId").toString(); }

void DesktopInstallation::GetReferrer(std::function<void(const QString&)> done) {
    Desktop::Later(std::bind_front(done, Desktop::Setting("installReferrer").toString()));
}
