#include "platform/http.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPointer>
#include <cstring>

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

// A form's bytes, which can be read once. Qt sends a request again by itself when its connection closes
// before the answer, kept or new, and the server may have done the work already: a call that files or spends
// would be filed twice. A request whose body cannot be read again fails instead.
class ReadOnce : public QIODevice {
public:
    explicit ReadOnce(QByteArray bytes) : bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes.size(); }
    bool seek(qint64 position) override { return !(position == 0 && begun) && QIODevice::seek(position); }
    bool reset() override { return seek(0); }

protected:
    qint64 readData(char* data, qint64 most) override {
        begun = true;
        const qint64 count = std::min(most, bytes.size() - pos());
        std::memcpy(data, bytes.constData() + pos(), count);
        return count;
    }
    qint64 writeData(const char* /*data*/, qint64 /*count*/) override { return -1; }

private:
    const QByteArray bytes;
    bool begun = false;
};

Http::Abort Await(QNetworkReply* reply, Http::Callback done, qint64 longestBody = 0) {
    // The failure that ended the reply here, when one did.
    const auto cause = std::make_shared<QString>();
    const QPointer<QNetworkReply> running(reply);
    const Http::Abort abort = [running, cause](const QString& error) {
        if (!running || !cause->isEmpty()) return;
        *cause = error;
        if (!running->isFinished()) running->abort();
    };
    if (longestBody > 0) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [abort, longestBody](qint64 received, qint64 total) {
                             if (std::max(received, total) > longestBody)
                                 abort(QString("the reply is larger than %1 bytes").arg(longestBody));
                         });
    }
    const auto finish = [reply, done, cause,
                         pending = std::make_shared<std::optional<PendingWork>>(std::in_place)] {
        const bool failed = !cause->isEmpty() || reply->error() != QNetworkReply::NoError;
        const Http::Response response{
            .status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .body = reply->isOpen() && cause->isEmpty() ? reply->readAll() : QByteArray(),
            .error = !cause->isEmpty() ? *cause
                     : failed          ? reply->errorString()
                                       : QString()};
        if (done) FrameLoop::Instance().Post([done, response] { done(response); });
        pending->reset();
        reply->deleteLater();
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, finish);
    return abort;
}

}  // namespace

Http::Abort Http::Post(const QString& url, const Form& form, Callback done, int timeoutSeconds,
                       qint64 longestBody) {
    QNetworkRequest request = RequestFor(url, timeoutSeconds);
    request.setHeader(QNetworkRequest::ContentTypeHeader, kFormContentType);
    auto* const body = new ReadOnce(Encode(form));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    QNetworkReply* const reply = Network().post(request, body);
    body->setParent(reply);
    return Await(reply, std::move(done), longestBody);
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
