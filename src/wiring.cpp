/*
 * Connects lower-level hooks and server signals to the features that answer them. WireGame sets
 * the plain hooks first and then makes the signal connections; the handlers here run only when a
 * signal or a hook calls them. Server messages that come in several languages are reduced to the
 * current one on arrival.
 */
#include "wiring.h"

#include <QQmlEngine>

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/shell/escape_manager.h"
#include "app/shell/maintenance_manager.h"
#include "app/shell/shogi_singleton.h"
#include "app/shell/update_contents_dialog.h"
#include "game/loop/game_move_controller.h"
#include "online/controller/online_manager.h"
#include "persistence/storage/online_save_data.h"
#include "persistence/sync/sync_events.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/sdk/desktop_services.h"
#include "platform/social_task.h"
#include "rewards/daily/login_bonus_manager.h"
#include "rewards/daily/notice_manager.h"
#include "rewards/events/current_event.h"
#include "rules/kyokumen.h"
#include "rules/rules_log.h"
#include "services/device/social_manager.h"
#include "services/prompts/market_induction.h"
#include "services/prompts/second_rate_dialog.h"
#include "takeover/used_takeover.h"
#include "tsume/catalogue/stage_manager.h"

namespace {

void FollowLanguage() {
    // The order must be that of the Language::NowLanguage values, which index this array.
    constexpr std::array kLanguageCodes{"ja", "en", "zh"};
    QQmlEngine& engine = Application::Instance().Engine();
    engine.setUiLanguage(kLanguageCodes[Language::NowLanguage]);
    // Refreshes the bindings that use translated strings, so the new language has to be set before
    // it.
    engine.retranslate();
    // The rules fetch their strings through this lookup, which converts between their std::string
    // and the QString of Localization.
    Kyokumen::LoadTeaiString([](const std::string& key) {
        return Localization::GetText(QString::fromStdString(key)).toStdString();
    });
}

// The server's messages are followed for as long as the run lasts: the next run in the process follows them
// anew, and once.
void FollowServerMessages() {
    const SyncEvents* server = &SyncEvents::Instance();
    const QObject* run = &Application::Instance();
    // With run as the context, Qt drops the connection when the Application is destroyed, even if
    // SyncEvents lives on.
    QObject::connect(server, &SyncEvents::uploadDue, run, ChackUidReturn::SendData);
    QObject::connect(server, &SyncEvents::updateOfferReceived, run, MarketInduction::DataSet);
    QObject::connect(server, &SyncEvents::satisfactionPromptReceived, run, SecondRateDialog::DataSet);
    QObject::connect(server, &SyncEvents::maintenanceReceived, run, [](const QStringList& message) {
        // The list holds a text per language; value() gives an empty string where one is missing.
        // Only the chosen text is kept, so FollowLanguage cannot switch it afterwards.
        MaintenanceManager::MessageString = message.value(Language::NowLanguage);
    });
    QObject::connect(server, &SyncEvents::updateContentsReceived, run,
                     [](bool isOpen, const QString& version, const QStringList& message) {
                         UpdateContentsDialog::IsOpen = isOpen;
                         UpdateContentsDialog::VerString = version;
                         UpdateContentsDialog::MessageString = message.value(Language::NowLanguage);
                     });
}

void FollowServerRewards() {
    const SyncEvents* server = &SyncEvents::Instance();
    const QObject* run = &Application::Instance();
    QObject::connect(server, &SyncEvents::bonusLogin, run, LoginBonusManager::BonusLogin);
    QObject::connect(server, &SyncEvents::realTimePassed, run, CurrentEvent::CountDown);
    QObject::connect(server, &SyncEvents::noticeReceived, run,
                     [](bool isOpen, int number, const QStringList& message) {
                         NoticeManager::IsOpen = isOpen;
                         NoticeManager::NoticeNumber = number;
                         NoticeManager::MessageString = message.value(Language::NowLanguage);
                     });
}

}  // namespace

void WireGame() {
    SocialTask::Init();
    ShogiSingleton::stageCatalogue = StageManager::Shared;
    EscapeManager::isBlocked = GameMoveController::BlocksBackKey;
    InstallDesktopServices();
    SaveData::onlineRateWritten = SocialManager::ReportRate;
    // The line is copied into a QString, so it need not outlive the call.
    RulesLog::SetSink([](std::string_view line) { Log::Info(QString::fromUtf8(line)); });
    // This reacts to changes only; the wiring does not call FollowLanguage for the language
    // already in force.
    QObject::connect(&Localization::Instance(), &Localization::languageChanged, &Application::Instance(),
                     FollowLanguage);
    // Qt keeps duplicate connections, so running this twice would handle each message twice.
    FollowServerMessages();
    OnlineManager::Wire();
    FollowServerRewards();
}
