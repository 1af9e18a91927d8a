#include "platform/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

Profile::Profile(const QString& folder) {
    const bool isNew = !QDir(folder).exists();
    if (!QDir().mkpath(folder)) throw std::runtime_error("Cannot create " + folder.toStdString());
    if (isNew) QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The system's lock on the folder itself needs no file, and no room; it goes with the process that held
    // it, so none is ever left behind by a kill.
    lock = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw std::runtime_error("Cannot open " + folder.toStdString());
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw InUse("Another game is using " + folder.toStdString() +
                    "; start this one with --profile NAME.");
    }
    try {
        openFolder = QDir(folder).absolutePath();
        // The log of the last run goes on until the store has tried whether there is room: a full disk
        // keeps it, rather than trade it for the few blocks that would let the try pass.
        const QString log = openFolder + "/game.log";
        Log::SetFile(log, Log::Opening::Appended);
        Preferences::Open(openFolder + "/preferences.json");
        if (!Preferences::WriteFault()) Log::SetFile(log);
    } catch (...) {
        openFolder.clear();
        close(lock);
        throw;
    }
}

Profile::~Profile() {
    Preferences::Close();
    Log::SetFile({});
    openFolder.clear();
    close(lock);
}

bool Profile::IsOpen() { return !openFolder.isEmpty(); }

QString Profile::Folder() {
    if (!IsOpen()) throw std::logic_error("no profile is open");
    return openFolder;
}

QString Profile::DataFolder() { return MadeFolder("files"); }
QString Profile::ServicesFolder() { return MadeFolder("services"); }
