/*
 * Splits the services' start in two: Begin needs no user id, while UserKnown starts those that
 * take generateId.
 */
#include "services/service_start_up.h"

#include "platform/log.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_start_up.h"
#include "services/analytics/attribution.h"
#include "services/analytics/install_referrer.h"

void ServiceStartUp::Begin() {
    // Each of these starts is guarded on its own, so that a failure in one does not keep the next
    // from running.
    Log::Guarded("the ad table's start", [] { BM::Ad::AdManager::Instance().StartUp(); });
    Log::Guarded("attribution's start", BM::AppsFlyerManager::Initialize);
    banner->InitializeAdMob();
}

void ServiceStartUp::UserKnown(const QString& generateId) {
    Log::Guarded("the install referrer", [&] { BM::InstallReferrer::Initialize(generateId); });
    Log::Guarded("analytics' start", [&] { StartAnalytics(generateId); });
}

REGISTER_QML_TYPE(ServiceStartUp)

#include "moc_service_start_up.cpp"
