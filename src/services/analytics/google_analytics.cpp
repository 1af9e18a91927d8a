/*
 * Builds usage hits as GET requests and sends them without waiting. LogScreen, LogEvent and
 * LogPurchase each hand Send a hit type, the parameters peculiar to it and the plain inputs for
 * the log. Address puts the common parameters in front and joins them all as they are, so free
 * text has to pass through Escaped before it gets there. The reply only decides how the outcome is
 * logged.
 */
#include "services/analytics/google_analytics.h"

#include <QUrl>

#include "persistence/webapi/server_url.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "services/analytics/installation_id.h"

namespace BM::GoogleAnalytics {
namespace {

using Pairs = QList<std::pair<QString, QString>>;

const Pairs kLibraryVersion{{"_v", "ma1b3"}};
const Pairs kQueueTimeAndCacheBuster{{"qt", "2500"}, {"z", "185"}};

// Works on the UTF-8 bytes: a space becomes +, while reserved, control and non-ASCII bytes become
// % with two lower-case hex digits. So "A b/é" gives A+b%2f%c3%a9.
QString Escaped(const QString& text) {
    constexpr std::string_view kReserved = "&;:<>=?\"'/\\!#%+$,{}|^[]`@";
    QByteArray escaped;
    for (const char byte : text.toUtf8()) {
        const bool plain = byte >= '!' && byte <= '~' && kReserved.find(byte) == std::string_view::npos;
        escaped += plain ? QByteArray(1, byte) : byte == ' ' ? "+" : '%' + QByteArray(1, byte).toHex();
    }
    return escaped;
}

QString Joint(const Pairs& pairs) {
    QString text;
    for (const auto& [key, value] : pairs) text += key + ':' + value + '\n';
    return text;
}

// Where no collection service is set, the game server takes the hits.
QString Endpoint(const QJsonObject& settings) {
    const QString url = settings["collectUrl"].toString();
    // The leading slash makes the path replace the one in the server's address, so only its
    // scheme, host and port are kept.
    return url.isEmpty() ? QUrl(Url::General({})).resolved(QUrl("/collect")).toString() : url;
}

QString Address(const QString& hitType, const Pairs& tail) {
    const QJsonObject settings = Assets::Settings("GoogleAnalytics");
    const QSize screen = Device::ScreenSize();
    const Pairs head{{"v", "1"},
                     {"ul", Escaped(Device::SystemLanguage())},
                     {"t", hitType},
                     {"sr", QString("%1x%2").arg(screen.width()).arg(screen.height())},
                     {"an", Escaped(Device::ProductName())},
                     {"a", "448166238"},
                     {"tid", settings["trackingId"]["android"].toString()},
                     {"aid", Device::PackageId()},
                     {"cid", Escaped(DeviceUniqueIdentifier())},
                     {"_u", ".sB"},
                     {"av", Device::AppVersion()}};
    QStringList parameters;
    // Nothing is escaped at this point; a bare & in a value would start another parameter.
    for (const auto& [name, value] : head + kLibraryVersion + tail) parameters.append(name + '=' + value);
    return Endpoint(settings) + '?' + parameters.join('&');
}

void Send(const QString& hitType, const Pairs& tail, const Pairs& inputs) {
    const QString url = Address(hitType, tail);
    // The handler holds its own copies of url and inputs, because it may run after Send has
    // returned.
    Http::Get(url, [url, inputs](const Http::Response& response) {
        // The reply is a picture, whose bytes say nothing in a log.
        const Pairs outcome{{"url", url},
                            {"status", QString::number(response.status)},
                            {"length", QString::number(response.body.size())}};
        // Only the error text chooses between the two logs; the status is merely printed.
        if (response.error.isEmpty()) return Log::Info(Joint(outcome + inputs));
        Log::Error(Joint(outcome + Pairs{{"error", response.error}} + inputs));
    });
}

}  // namespace

QString DeviceUniqueIdentifier() {
    return InstallationId("BM.GoogleAnalytics.DeviceUniqueIdentifier", Device::UniqueId);
}

void LogScreen(const QString& screenName) {
    // The hit carries the escaped title, the log the plain one.
    Send("appview", kQueueTimeAndCacheBuster + Pairs{{"cd", Escaped(screenName)}}, {{"title", screenName}});
}

void LogEvent(const QString& eventName, const QString& description) {
    Send("event", kQueueTimeAndCacheBuster + Pairs{{"ec", Escaped(eventName)}, {"ea", Escaped(description)}},
         {{"eventName", eventName}, {"description", description}});
}

void LogPurchase(int productIndex, const QString& productId, const QString& itemName, const QString& sku,
                 const QString& price, const QString& itemNum, const QString& transactionId,
                 const QString& cu) {
    // Index 1 gives the parameters pr1id, pr1nm, pr1pr and pr1qt.
    const QString product = "pr" + QString::number(productIndex);
    Pairs tail{{"pa", "purchase"}};
    if (!cu.isEmpty()) tail.append({"cu", cu});
    // The store name is written already escaped; passed through Escaped, its % would turn into
    // %25.
    tail += Pairs{{product + "id", Escaped(sku)},
                  {product + "nm", Escaped(itemName)},
                  {product + "pr", Escaped(price)},
                  {product + "qt", Escaped(itemNum)},
                  {"ta", "Google%20Store"},
                  {"ti", Escaped(transactionId)},
                  {"tr", Escaped(price)}};
    Send("transaction", tail + kQueueTimeAndCacheBuster,
         {{"productIndex", QString::number(productIndex)},
          {"productId", productId},
          {"itemName", itemName},
          {"sku", sku},
          {"price", price},
          {"itemNum", itemNum},
          {"transactionId", transactionId},
          {"cu", cu}});
}

}  // namespace BM::GoogleAnalytics
