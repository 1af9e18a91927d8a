#include "platform/http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>

#include "platform/frame_loop.h"
#include "platform/pending_work.h"

namespace {

std::optional<bool> forcedReachability;

QNetworkAccessManager& Network() {
    static auto* const network = [] {
        // Requests that are still out must end while their thread can still tidy up after them.
        qAddPostRoutine([] {
            for (QNetworkReply* reply : Network().findChildren<QNetworkReply*>()) {
                QObject::disconnect(reply, &QNetworkReply::finished, reply, nullptr);
                reply->abort();
            }
            delete &Network();
        });
        return new QNetworkAccessManager;
    }();
    return *network;
}

QNetworkRequest RequestFor(const QString& url, int timeoutSeconds) {
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(std::max(timeoutSeconds, 0) * 1000);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

void Await(QNetworkReply* reply, Http::Callback done) {
    const auto finish = [reply, done, pending = std::make_shared<std::optional<PendingWork>>(std::in_place)] {
        const Http::Response response{
            .status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .body = reply->isOpen() ? reply->readAll() : QByteArray(),
            .error = reply->error() == QNetworkReply::NoError ? QString() : reply->errorString()};
        if (done) FrameLoop::Instance().Post([done, response] { done(response); });
        pending->reset();
        reply->deleteLater();
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, finish);
}

}  // namespace

void Http::Post(const QString& url, const Form& form, Callback done, int timeoutSeconds) {
    QNetworkRequest request = RequestFor(url, timeoutSeconds);
    request.setHeader(QNetworkRequest::ContentTypeHeader, kFormContentType);
    Await(Network().post(request, Encode(form)), std::move(done));
}

void Http::Get(const QString& url, Callback done, int timeoutSeconds) {
    Await(Network().get(RequestFor(url, timeoutSeconds)), std::move(done));
}

QByteArray Http::Encode(const Form& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form) {
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    }
    return fields.join('&');
}

Http::Form Http::Decode(const QByteArray& encoded) {
    const auto text = [](QByteArray bytes) {
        return bytes.isEmpty() ? QString("") : QUrl::fromPercentEncoding(bytes.replace('+', ' '));
    };
    Form form;
    for (const QByteArray& field : encoded.split('&')) {
        if (field.isEmpty()) continue;
        const qsizetype equals = field.contains('=') ? field.indexOf('=') : field.size();
        form.emplaceBack(text(field.left(equals)), text(field.mid(equals + 1)));
    }
    return form;
}

bool Http::IsReachable() {
    if (forcedReachability) return *forcedReachability;
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& interface) {
        return interface.flags().testFlag(QNetworkInterface::IsUp);
    });
}

void Http::SetReachable(std::optional<bool> reachable) { forcedReachability = reachable; }
