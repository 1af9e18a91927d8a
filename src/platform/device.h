#pragma once

#include <QLocale>
#include <QSize>
#include <QString>
#include <functional>

// What the machine tells about itself and the program, and what it does on request.
namespace Device {

QString AppVersion();
QString ProductName();
QString PackageId();

QString Model();
QString OperatingSystem();
// The same for every run on this machine, and not the machine's own id.
QString UniqueId();

// The English name of the language of QLocale(): "Japanese", "Korean", "ChineseSimplified",
// "ChineseTraditional"; "English" where no locale is set.
QString SystemLanguage();

// In pixels. The safe area is the part of the screen that the system does not cover.
QSize ScreenSize();
QSize SafeArea();

QString Clipboard();
void SetClipboard(const QString& text);

// Hands a web, store or mail link to the program that the user has chosen for it.
void OpenUrl(const QString& url);
// Takes the links in place of the desktop; an empty function ends that.
void SetLinkOpener(std::function<void(const QString&)> opener);

}  // namespace Device
