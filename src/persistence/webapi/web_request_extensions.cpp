#include "persistence/webapi/web_request_extensions.h"

#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/http.h"
#include "platform/log.h"

using BM3::Mvc::Core::WebRequestExtensions::Request;

namespace {

constexpr int kReachabilityChecks = 11;
constexpr char kNoNetwork[] = "インターネットに接続していません";
// Twice the longest that the server makes a call wait on purpose (the pace of password checks).
constexpr int kLongestSilence = 60;
// Far more than the largest reply, a restored snapshot of some tens of KiB at the most; the server takes
// no upload above 256 KiB.
constexpr qint64 kLongestReply = 8 << 20;

QStringList HeadLines(const Request& request, const QString& responseCode, const QString& error) {
    QStringList lines{request.url, "ResponseCode:" + responseCode,
                      QString("Content-Type:") + Http::kFormContentType};
    if (!error.isEmpty()) lines.append("Error:" + error);
    return lines;
}

QString LogText(const Request& request, const Http::Response& response, DateTime start) {
    QStringList lines = HeadLines(request, QString::number(response.status), response.error);
    const DateTime end = Clock::Now();
    if (end != start) lines.append("Time:" + QString::number((end - start).TotalSeconds()));
    lines << "Start:" + start.ToString() << "End:" + end.ToString();
    try {
        if (!response.body.isEmpty())
            lines.append("Json:" + Wire::Value::Parse(response.body).ToJson(request.secrets));
    } catch (const Wire::Error& error) {
        Log::Error(error.what());
    }
    return lines.join('\n');
}

// The error text of the reply whose failure callback runs.
QString failingError;

void Fail(const Request& request, const QString& logText, const QString& error = {}) {
    Log::Error(logText);
    if (!request.failure) return;
    failingError = error;
    Log::Guarded("a web call's failure callback", request.failure);
    failingError.clear();
}

Request::Decoded Decode(const Request& request, const QByteArray& body) {
    try {
        return request.decode(Wire::Value::Parse(body));
    } catch (const Wire::Error& error) {
        return {.error = error.what()};
    }
}

void Conclude(const Request& request, const Http::Response& response, DateTime start) {
    const QString logText = LogText(request, response, start);
    if (!response.error.isEmpty()) return Fail(request, logText);
    Log::Info(logText);
    const Request::Decoded reply = Decode(request, response.body);
    if (!reply.error.isEmpty()) return Fail(request, logText + "\nError:" + reply.error, reply.error);
    Log::Guarded("a web call's success callback", reply.succeed);
}

// Posts the form; the returned flag is set once the call has ended.
std::shared_ptr<bool> Post(const Request& request, Http::Abort& abort) {
    Http::Form form;
    for (const FormField& field : request.form) form.emplaceBack(field.name, field.value);
    auto ended = std::make_shared<bool>(false);
    const auto conclude = [request, start = Clock::Now(), ended](const Http::Response& response) {
        *ended = true;
        Conclude(request, response, start);
    };
    abort = Http::Post(request.url, form, conclude, request.timeout, kLongestReply);
    return ended;
}

Routine SendWebRequestRoutine(Request request) {
    for (int check = 0; check < kReachabilityChecks; ++check) {
        if (Http::IsReachable()) {
            Http::Abort abort;
            const std::shared_ptr<bool> ended = Post(request, abort);
            // A caller's own time-out is the transport's; without one, a call may go unanswered only so long.
            if (request.timeout > 0) co_return;
            const double start = Clock::UnscaledTime();
            while (!*ended) {
                if (Clock::UnscaledTime() - start > kLongestSilence) {
                    co_return abort(QString("no answer within %1 s").arg(kLongestSilence));
                }
                co_await NextFrame();
            }
            co_return;
        }
        co_await NextFrame();
    }
    Fail(request, HeadLines(request, "", kNoNetwork).join('\n'));
}

}  // namespace

FormField::FormField(const char* name, const QList<int>& values) : name(name) {
    for (const int number : values) value += (value.isEmpty() ? "" : ",") + QString::number(number);
}

void BM3::Mvc::Core::WebRequestExtensions::Start(Request request) {
    FrameLoop::Instance().Runner().Run(SendWebRequestRoutine(std::move(request)));
}

QString BM3::Mvc::Core::WebRequestExtensions::FailingError() { return failingError; }
