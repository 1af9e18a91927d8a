/*
 * Gathers a running text of the online session, along with a few counters that Reset clears with
 * it, and turns network states and error types into messages for the player.
 */
#include "online/controller/online_log.h"

#include <QDateTime>
#include <QStringList>

#include "platform/log.h"
#include "platform/log_queue.h"

QString OnlineLog::NetworkReachabilityJp(NetworkReachability network) {
    // A value outside the list gives the last text instead of failing.
    return QStringList{"未接続", "モバイル通信", "Wifi"}.value(static_cast<int>(network), "不明");
}

void OnlineLog::ErrorReturn(int spot, ErrorType type) {
    const QStringList causes{"通信に失敗しました", "既に終局している為、再開できません",
                             "一定時間操作がない為、"};
    // `type` indexes the list directly, so the causes must keep the order of ErrorType.
    LogQueue::Shared().Enqueue(
        QString("spot:%1, type:%2, %3\nタイトルに戻ります").arg(spot).arg(type).arg(causes[type]));
}

void OnlineLog::Reset() {
    StringBuilder.clear();
    HoraCount = 0;
    responceTimeSpans = {};
}

void OnlineLog::Add(const QString& text) {
    StringBuilder += text + " : " + QDateTime::currentDateTime().toString() + '\n';
    // Writes the whole text gathered since Reset, not just the new line.
    Log::Info(StringBuilder);
}

QString OnlineLog::GetLogText() { return StringBuilder; }

void OnlineLog::AddHoraCount() { ++HoraCount; }
