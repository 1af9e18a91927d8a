#include "persistence/webapi/web_request_extensions.h"

#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/http.h"
#include "platform/log.h"

using BM3::Mvc::Core::WebRequestExtensions::Request;

namespace {

constexpr int kReachabilityChecks = 11;
constexpr char kNoNetwork[] = "インターネットに接続していません";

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
            lines.append("Json:" + Wire::Value::Parse(response.body).ToJson(request.secretPaths));
    } catch (const Wire::Error& error) {
        Log::Error(error.what());
    }
    return lines.join('\n');
}

void Fail(const Request& request, const QString& logText) {
    Log::Error(logText);
    if (request.failure) Log::Guarded("a web call's failure callback", request.failure);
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
    if (!reply.error.isEmpty()) return Fail(request, logText + "\nError:" + reply.error);
    Log::Guarded("a web call's success callback", reply.succeed);
}

void Post(const Request& request) {
    Http::Form form;
    for (const FormField& field : request.form) form.emplaceBack(field.name, field.value);
    const auto conclude = [request, start = Clock::Now()](const Http::Response& response) {
        Conclude(request, response, start);
    };
    Http::Post(request.url, form, conclude, request.timeout);
}

Routine SendWebRequestRoutine(Request request) {
    for (int check = 0; check < kReachabilityChecks; ++check) {
        if (Http::IsReachable()) co_return Post(request);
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
