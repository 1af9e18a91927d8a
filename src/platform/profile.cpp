#include "platform/profile.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <stdexcept>

#include "platform/log.h"
#include "platform/preferences.h"

namespace {

QString openFolder;

QString MadeFolder(const QString& name) {
    const QString path = Profile::Folder() + '/' + name;
    QDir().mkpath(path);
    return path;
}

}  // namespace

QString Profile::FolderOf(const QString& name) {
    if (!QRegularExpression(R"(\A[\w-]+\z)").match(name).hasMatch()) {
        throw std::invalid_argument("A profile name is made of letters, digits, '-' and '_'.");
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/matsukaze-shogi/profiles/" + name;
}

Profile::Profile(const QString& folder) : lock(folder + "/lock") {
    const bool isNew = !QDir(folder).exists();
    if (!QDir().mkpath(folder)) throw std::runtime_error("Cannot create " + folder.toStdString());
    if (isNew) QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    lock.setStaleLockTime(0);  // only a dead owner makes the lock stale, never its age
    if (!lock.tryLock()) {
        throw std::runtime_error(lock.error() == QLockFile::LockFailedError
                                     ? "Another game is using " + folder.toStdString() +
                                           "; start this one with --profile NAME."
                                     : "Cannot write to " + folder.toStdString());
    }
    openFolder = QDir(folder).absolutePath();
    Log::SetFile(openFolder + "/game.log");
    Preferences::Open(openFolder + "/preferences.json");
}

Profile::~Profile() {
    Preferences::Close();
    Log::SetFile({});
    openFolder.clear();
}

bool Profile::IsOpen() { return !openFolder.isEmpty(); }

QString Profile::Folder() {
    if (!IsOpen()) throw std::logic_error("no profile is open");
    return openFolder;
}

QString Profile::DataFolder() { return MadeFolder("files"); }
QString Profile::ServicesFolder() { return MadeFolder("services"); }
