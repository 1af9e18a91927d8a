/*
 * Fetches the general settings and works through each answer in a fixed order: the time first,
 * which anchors the clock, then the rows. A failed fetch anchors the clock to the device's time.
 */
#include "persistence/sync/general_controller.h"

#include "persistence/sync/general_rows.h"
#include "persistence/sync/login_timer.h"
#include "persistence/sync/sync_events.h"
#include "persistence/webapi/content_api.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/qml_types.h"

namespace {

// A fetch has two answers, and only the first that carries a time logs in.
void TakeAnswer(const BM::GeneralJson& answer, bool& login) {
    if (answer.serverDateTime.isEmpty()) return Log::Error("json.serverDateTimeが空");
    // The exchange returns the former flag, so a second answer skips the login but still applies
    // its rows.
    if (!std::exchange(login, true)) {
        const std::optional<DateTime> time = DateTime::TryParse(answer.serverDateTime);
        if (!time) return Log::Error("The server's time is unreadable: " + answer.serverDateTime);
        // LoginTimer reads a default DateTime as "no login yet", so such a time must not become
        // the anchor.
        if (*time != DateTime()) {
            emit SyncEvents::Instance().bonusLogin(*time);
            LoginTimer::TitleLogin(*time);
        }
    }
    if (answer.generalList.isEmpty()) return;
    for (const BM::GeneralDto& row : answer.generalList) ApplyGeneralRow(row);
    Log::Info("【サーバーチェック】成功");
}

void LogInByDevice() {
    LoginTimer::TitleLogin(Clock::Now());
    Log::Info("<color=yellow>【サーバーチェック】失敗</color>");
}

}  // namespace

void GeneralController::GeneralGet() {
    // Shared, so that both answers see one flag after this function has returned.
    const auto login = std::make_shared<bool>(false);
    BM::General::GetGeneralList([login](const BM::GeneralJson& answer) { TakeAnswer(answer, *login); },
                                LogInByDevice);
}

REGISTER_QML_TYPE(GeneralController)
#include "moc_general_controller.cpp"
