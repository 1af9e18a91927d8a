#include "platform/device.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

#include "platform/log.h"

namespace {
std::function<void(const QString&)> linkOpener;
}

QString Device::AppVersion() { return SHOGI_VERSION; }
QString Device::ProductName() { return "Matsukaze Shogi"; }
QString Device::PackageId() { return "com.brightmoor.matsukazeshogi"; }

QString Device::Model() { return "Desktop " + QSysInfo::currentCpuArchitecture(); }
QString Device::OperatingSystem() { return QSysInfo::prettyProductName(); }

QString Device::UniqueId() {
    const QByteArray machine = QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    return QCryptographicHash::hash(PackageId().toUtf8() + machine, QCryptographicHash::Sha256)
        .toHex()
        .left(32);
}

QString Device::SystemLanguage() {
    const QLocale locale;
    if (locale.language() == QLocale::C) return "English";
    if (locale.language() != QLocale::Chinese) return QLocale::languageToString(locale.language());
    return locale.script() == QLocale::TraditionalHanScript ? "ChineseTraditional" : "ChineseSimplified";
}

QSize Device::ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0);
}

QSize Device::SafeArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() * screen->devicePixelRatio() : QSize(0, 0);
}

QString Device::Clipboard() { return QGuiApplication::clipboard()->text(); }
void Device::SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void Device::OpenUrl(const QString& url) {
    if (linkOpener) {
        linkOpener(url);
    } else if (!QDesktopServices::openUrl(QUrl(url))) {
        Log::Error(QString("No program opens links of the kind \"%1\"").arg(QUrl(url).scheme()));
    }
}

void Device::SetLinkOpener(std::function<void(const QString&)> opener) { linkOpener = std::move(opener); }
