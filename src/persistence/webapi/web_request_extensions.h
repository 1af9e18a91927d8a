#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/wire_codec.h"

// One field of a form; numbers travel in decimal, several joined by ",".
struct FormField {
    FormField(const char* name, QString value) : name(name), value(std::move(value)) {}
    FormField(const char* name, std::int64_t value) : FormField(name, QString::number(value)) {}
    FormField(const char* name, const QList<int>& values);

    QString name, value;
};
using WebForm = QList<FormField>;

// The client of the game server's web API: a form is posted and answered with a record. The exchange is
// logged without its fields.
namespace BM3::Mvc::Core::WebRequestExtensions {

struct Request {
    struct Decoded {
        QString error;
        std::function<void()> succeed;
    };

    QString url;
    WebForm form;
    std::function<Decoded(const Wire::Value& body)> decode;  // may throw Wire::Error
    OnFailure failure;
    Wire::Mask secrets;  // what the log must not show of the reply
    int timeout = 0;
};

void Start(Request request);

// While a failure callback runs: the error text that made the call fail; empty after a failed connection.
QString FailingError();

// A `timeout` in seconds of 0 waits for ever.
template <std::derived_from<MessagePackObjectBase> T>
void SendWebRequest(const QString& url, const WebForm& form, OnReply<T> success, OnFailure failure,
                    int timeout = 0) {
    const auto decode = [success](const Wire::Value& body) {
        const T reply = Wire::Read<T>(body);
        return Request::Decoded{reply.error, [success, reply] {
                                    if (success) success(reply);
                                }};
    };
    Start({url, form, decode, std::move(failure), Wire::MaskOf<T>(), timeout});
}

}  // namespace BM3::Mvc::Core::WebRequestExtensions

using BM3::Mvc::Core::WebRequestExtensions::SendWebRequest;
