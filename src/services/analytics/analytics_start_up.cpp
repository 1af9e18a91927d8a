/*
 * Waits for the SDK's dependency check, then switches collection on, names the user, logs the
 * login and looks for a return visit; when the check fails, nothing but an error is logged.
 */
#include "services/analytics/analytics_start_up.h"

#include "platform/log.h"
#include "platform/sdk/measurement_sdks.h"
#include "services/analytics/continuous_measurement.h"

namespace {

void CheckReturnVisit() try {
    using namespace std::chrono_literals;
    // Open from 8 to 32 hours after the first check, since the 24 hours count from the opening.
    ContinuousMeasurement(8h, 24h, "Login_8_24").Measure();
    Log::Info("ContinuousMeasurement Check End");
} catch (const std::exception& error) {
    Log::Error(QString("ContinuousMeasurement Error: %1").arg(error.what()));
}

}  // namespace

void StartAnalytics(const QString& userId) {
    AnalyticsSdk::Instance().CheckDependencies([userId](int status) {
        if (status != AnalyticsSdk::kAvailable) {
            return Log::Error(QString("Analytics is not available, status %1").arg(status));
        }
        AnalyticsSdk& sdk = AnalyticsSdk::Instance();
        sdk.SetCollectionEnabled(true);
        sdk.SetUserProperty(AnalyticsSdk::kUserPropertySignUpMethod, "Google");
        sdk.SetUserId(userId);
        sdk.LogEvent(AnalyticsSdk::kEventLogin);
        CheckReturnVisit();
    });
}
