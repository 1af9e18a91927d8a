/*
 * Feeds two attribution SDKs, one that takes event names and one that takes tokens from the
 * settings. Initialize hands the first its key and app id before starting it. Purchase and
 * TsumeStageCleared send the same conversion to both, though for a purchase the currency and the
 * form of the price differ between them.
 */
#include "services/analytics/attribution.h"

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/sdk/measurement_sdks.h"
#include "services/analytics/google_analytics.h"
#include "services/analytics/installation_id.h"

void BM::AppsFlyerManager::Initialize() {
    const QJsonObject settings = Assets::Settings("AppsFlyerManager");
    const QString key = settings["appsFlyerKey"].toString();
    NamedAttributionSdk& sdk = NamedAttributionSdk::Instance();
    sdk.SetDeveloperKey(key);
    sdk.SetAppId(settings["appId"]["android"].toString());
    sdk.Start(key);
    sdk.SetCustomerUserId(DeviceUniqueIdentifier());
}

QString BM::AppsFlyerManager::DeviceUniqueIdentifier() {
    return InstallationId("BM.AppsFlyerManager.DeviceUniqueIdentifier",
                          GoogleAnalytics::DeviceUniqueIdentifier);
}

void BM::AppsFlyerManager::Purchase(const QString& currency, const QString& revenue) {
    NamedAttributionSdk::Instance().SetCurrencyCode(currency);
    NamedAttributionSdk::Instance().SendEvent(
        "af_purchase", {{"af_currency", currency}, {"af_revenue", revenue}, {"af_quantity", "1"}});
}

QString Attribution::PriceText(double price) {
    // The fewest digits that read back as the same double, without an exponent: 120.0 gives 120
    // and 0.99 gives 0.99.
    return QString::number(price, 'f', QLocale::FloatingPointShortest);
}

void Attribution::Purchase(const QString& currency, double price, const QString& transactionId) {
    BM::AppsFlyerManager::Purchase(currency, PriceText(price));
    const QString token = Assets::Settings("AttributionTokens")["purchase"].toString();
    // Always in yen, whatever the store's currency.
    TokenAttributionSdk::Instance().SendEvent({token, price, "JPY", transactionId});
}

void Attribution::TsumeStageCleared(int stageNumber) {
    Log::Guarded("a milestone event", [stage = QString::number(stageNumber)] {
        // The settings decide which stages are milestones: stage 30 sends 1te_30 only if the key
        // 30 holds a string.
        const QJsonValue token = Assets::Settings("AttributionTokens").value("milestones")[stage];
        if (!token.isString()) return;
        const QString name = "1te_" + stage;
        Log::Info(name);
        NamedAttributionSdk::Instance().SendEvent(name, {});
        TokenAttributionSdk::Instance().SendEvent({token.toString()});
    });
}
