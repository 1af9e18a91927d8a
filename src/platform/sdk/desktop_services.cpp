/*
 * Fills the slot of each service interface with its desktop implementation, which the interface's
 * Instance then returns.
 */
#include "platform/sdk/desktop_services.h"

#include "platform/sdk/desktop_ads.h"
#include "platform/sdk/desktop_device_services.h"
#include "platform/sdk/desktop_measurement.h"
#include "platform/sdk/desktop_sign_in.h"
#include "platform/sdk/desktop_store.h"

// Call this before the first use of the services, since Instance throws while its slot is empty. A
// second call would destroy the installed objects and put new ones in their place, losing what
// they hold in memory, such as the store's listener.
void InstallDesktopServices() {
    MobileAdsSdk::Install(std::make_unique<DesktopMobileAds>());
    AdMediationSdk::Install(std::make_unique<DesktopAdMediation>());
    PurchaseService::Install(std::make_unique<DesktopStore>());
    AccountSignInSdk::Install(std::make_unique<DesktopAccountSignIn>());
    AuthService::Install(std::make_unique<DesktopAuth>());
    AnalyticsSdk::Install(std::make_unique<DesktopAnalytics>());
    NamedAttributionSdk::Install(std::make_unique<DesktopNamedAttribution>());
    TokenAttributionSdk::Install(std::make_unique<DesktopTokenAttribution>());
    InstallationService::Install(std::make_unique<DesktopInstallation>());
    NotificationService::Install(std::make_unique<DesktopNotifications>());
    PermissionService::Install(std::make_unique<DesktopPermissions>());
}
