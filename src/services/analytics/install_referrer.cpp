/*
 * Fetches the install referrer from the platform's installation service, stores its three parts
 * and passes them to the game server. Initialize starts the one attempt, OnReceive reads the
 * answer and Register sends it on.
 */
#include "services/analytics/install_referrer.h"

#include "persistence/webapi/report_api.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/sdk/measurement_sdks.h"

namespace BM::InstallReferrer {
namespace {

const Preference<bool> IsRegistered = DeclaredSwitch("Rk4wY8cTn1ZbH6sVd3MxQ9eLf2GjA7pU");
const Preference<QString> Referrer{"m2XgD7vKq5NaW0tCy8BhS4rJz1FeP6uL"};
// 64-bit times, as decimal text.
const Preference<QString> Click{"Z9eUo3HbL6yRk1TwC5nVg8DsM0aXf4Qj"};
const Preference<QString> Begin{"c6PjF1sAx9WmE4qYh7KzN2dGt5BvR8oI"};

void Register(const QString& generate_id, const QString& referrer, qint64 click, qint64 begin) {
    // Without an id nothing is sent, though OnReceive has stored the answer by then.
    if (generate_id.isEmpty()) return;
    ReportApi::RegisterInstallReferrer(
        generate_id, referrer, click, begin, [](const WebReply&) { Log::Info("リファラ登録成功"); },
        [] { Log::Error("通信失敗"); });
}

void OnReceive(const QString& generate_id, const QString& message) {
    const QStringList parts = message.split(',');
    bool hasClick = false, hasBegin = false;
    const qint64 click = parts.value(1).toLongLong(&hasClick);
    const qint64 begin = parts.value(2).toLongLong(&hasBegin);
    // An answer such as abc,100,200 passes; a missing or non-numeric time fails here, before
    // anything is stored. Parts after the third are ignored.
    if (!hasClick || !hasBegin) return Log::Error("The install referrer's answer is unreadable");
    Referrer.Set(parts[0]);
    Click.Set(QString::number(click));
    Begin.Set(QString::number(begin));
    Register(generate_id, parts[0], click, begin);
}

}  // namespace

void Initialize(const QString& generate_id) {
    if (IsRegistered.Get() || !Http::IsReachable()) return;
    // Marked before the request, so a failure or an answer that never comes still uses up the
    // attempt.
    IsRegistered.Set(true);
    try {
        InstallationService::Instance().GetReferrer(std::bind_front(OnReceive, generate_id));
    } catch (const std::exception& error) {
        Log::Info(QString("BM.InstallReferrer.GetReferrer : ") + error.what());
    }
}

}  // namespace BM::InstallReferrer
