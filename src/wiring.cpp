#include "wiring.h"

#include <QQmlEngine>

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/shell/escape_manager.h"
#include "game/loop/game_move_controller.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/social_task.h"
#include "rules/kyokumen.h"
#include "rules/rules_log.h"

namespace {

void FollowLanguage() {
    constexpr std::array kLanguageCodes{"ja", "en", "zh"};
    QQmlEngine& engine = Application::Instance().Engine();
    engine.setUiLanguage(kLanguageCodes[Language::NowLanguage]);
    engine.retranslate();
    Kyokumen::LoadTeaiString([](const std::string& key) {
        return Localization::GetText(QString::fromStdString(key)).toStdString();
    });
}

}  // namespace

void WireGame() {
    SocialTask::Init();
    EscapeManager::isBlocked = GameMoveController::BlocksBackKey;
    RulesLog::SetSink([](std::string_view line) { Log::Info(QString::fromUtf8(line)); });
    QObject::connect(&Localization::Instance(), &Localization::languageChanged, &Application::Instance(),
                     FollowLanguage);
}
