/*
 * Lets the scheme alone decide whether a link from the server reaches the device, and reads the
 * store's page from the settings at each call.
 */
#include "app/shell/store_page.h"

#include <QUrl>

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/log.h"

QString StorePage::Url() { return Assets::Settings("Store")["page"].toString(); }

bool StorePage::OpensServerLink(const QString& url) {
    const QString scheme = QUrl(url).scheme().toLower();
    const QString storeScheme = QUrl(Url()).scheme().toLower();
    // Without the check for empty, a link with no scheme, such as "news/1", would match a store
    // page that has none either.
    return scheme == "http" || scheme == "https" || (!storeScheme.isEmpty() && scheme == storeScheme);
}

void StorePage::OpenServerLink(const QString& url) {
    if (OpensServerLink(url)) return Device::OpenUrl(url);
    const QString scheme = QUrl(url).scheme().toLower();
    Log::Warning(
        QString("A link from the server of the kind \"%1\" is not opened").arg(Log::Cut(scheme, 40)));
}

REGISTER_QML_TYPE(StorePage)
#include "moc_store_page.cpp"
