#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Callbacks run once, on the main thread, in a later frame than the call, whatever became of the caller.
namespace Http {

// Field names and values, in the order in which they are sent.
using Form = QList<std::pair<QString, QString>>;

inline constexpr char kFormContentType[] = "application/x-www-form-urlencoded";

struct Response {
    int status = 0;  // 0 when no response came
    QByteArray body;
    QString error;  // empty unless the transport failed or the status is 400 or above
};
using Callback = std::function<void(const Response&)>;

// Ends a request that is still out: its callback runs with `error` as the transport's failure. Does nothing
// once the request has ended.
using Abort = std::function<void(const QString& error)>;

// A time-out of 0 waits for ever. A reply of more than `longestBody` bytes (0: any size) is cut off as a
// failure as soon as it is seen to be larger.
Abort Post(const QString& url, const Form& form, Callback done, int timeoutSeconds = 0,
           qint64 longestBody = 0);
void Get(const QString& url, Callback done, int timeoutSeconds = 0);

// Also the form of a URL's query.
QByteArray Encode(const Form& form);
Form Decode(const QByteArray& encoded);

// Whether any network interface is up; loopback counts, since the server may be on this machine.
bool IsReachable();
// Stands in for the machine's answer; nullopt ends that.
void SetReachable(std::optional<bool> reachable);

}  // namespace Http
