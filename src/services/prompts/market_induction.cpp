/*
 * Holds the server's announcement in static members until a prompt steps, then decides whether to
 * open the dialog. DataSet may therefore run before a prompt exists: it marks a check as due, and
 * the next Step takes the mark and calls DialogCheck. A later DataSet makes a new check due, but
 * ShowFlg keeps a dialog that has opened from opening again.
 */
#include "services/prompts/market_induction.h"

#include "app/l10n/language.h"
#include "app/shell/store_page.h"
#include "platform/application_extensions.h"
#include "platform/device.h"
#include "platform/log.h"

void MarketInduction::DataSet(const QString& serverAppVer, const QString& serverAppMessage,
                              const QString& serverAppMessageEN, int serverAppShow, int serverAppForce) {
    ServerAppVer = serverAppVer;
    ServerAppMessage = serverAppMessage;
    ServerAppMessageEN = serverAppMessageEN;
    ServerAppShow = serverAppShow;
    ServerAppForce = serverAppForce;
    ShowStart = true;
}

void MarketInduction::Step(float /*frameTime*/) {
    // The mark is cleared before the check, so a check that opens nothing is not repeated in each
    // frame.
    if (std::exchange(ShowStart, false)) DialogCheck();
}

void MarketInduction::DialogCheck() {
    SetTitleSubText(Language::NowLanguage == Language::Japanese ? ServerAppMessage : ServerAppMessageEN);
    closeButton->SetActive(ServerAppForce == 0);
    const bool isNewer = BM::ApplicationExtensions::CompareVersion(ServerAppVer, Device::AppVersion()) == 1;
    if (ShowFlg || ServerAppShow != 1 || !isNewer) return Log::Info("【アプリ情報】 最新版");
    ShowFlg = true;
    dialogObject->Open();
    Log::Info("【アプリ情報】 更新あり");
}

void MarketInduction::YesButton() { Device::OpenUrl(StorePage::Url()); }

REGISTER_QML_TYPE(MarketInduction)
#include "moc_market_induction.cpp"
