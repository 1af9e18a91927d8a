#include "app/shell/store_page.h"

#include <QUrl>

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/log.h"

QString StorePage::Url() { return Assets::Settings("Store")["page"].toString(); }

void StorePage::OpenServerLink(const QString& url) {
    const QString scheme = QUrl(url).scheme().toLower();
    const QString storeScheme = QUrl(Url()).scheme().toLower();
    if (scheme == "http" || scheme == "https" || (!storeScheme.isEmpty() && scheme == storeScheme)) {
        return Device::OpenUrl(url);
    }
    Log::Warning(
        QString("A link from the server of the kind \"%1\" is not opened").arg(Log::Cut(scheme, 40)));
}

REGISTER_QML_TYPE(StorePage)
#include "moc_store_page.cpp"
