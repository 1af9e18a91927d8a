#pragma once

#include <QString>

// Usage hits for the collection service. Each is sent once and never waited for; its outcome is only logged.
namespace BM::GoogleAnalytics {

// The client id: made at its first use and kept for the life of the installation.
QString DeviceUniqueIdentifier();

void LogScreen(const QString& screenName);
void LogEvent(const QString& eventName, const QString& description);
// `cu` is the currency's code; `productId` reaches only the log.
void LogPurchase(int productIndex, const QString& productId, const QString& itemName, const QString& sku,
                 const QString& price, const QString& itemNum, const QString& transactionId,
                 const QString& cu);

}  // namespace BM::GoogleAnalytics
