#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

WholeFile::Fault FaultOf(int code) { return {code, QString::fromLocal8Bit(std::strerror(code))}; }

// Writes all of `bytes`, going on after a short write until the system refuses.
bool WriteAll(int descriptor, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, std::size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // A write that takes nothing and reports no error would loop for ever.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

void SyncFolderOf(const QByteArray& path) {
    const QByteArray folder = QFileInfo(QString::fromLocal8Bit(path)).absolutePath().toLocal8Bit();
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

std::optional<WholeFile::Fault> Write(const QString& path, const QByteArray& bytes, mode_t mode,
                                      bool replace) {
    const QByteArray target = QFileInfo(path).absoluteFilePath().toLocal8Bit();
    const QByteArray part = WholeFile::PartOf(path).toLocal8Bit();
    const int descriptor = ::open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) return FaultOf(errno);
    // fchmod, since a part left by a killed process keeps the mode it was made with.
    bool whole = ::fchmod(descriptor, mode) == 0 && WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    int code = whole ? 0 : errno;
    if (::close(descriptor) != 0 && whole) {
        whole = false;
        code = errno;
    }
    if (whole) {
        // link refuses a name that is taken, so that Create never replaces a file.
        whole = replace ? ::rename(part.constData(), target.constData()) == 0
                        : ::link(part.constData(), target.constData()) == 0;
        if (!whole) code = errno;
    }
    if (!whole || !replace) ::unlink(part.constData());
    if (!whole) return FaultOf(code);
    SyncFolderOf(target);
    return std::nullopt;
}

}  // namespace

bool WholeFile::Fault::IsFull() const { return code == ENOSPC || code == EDQUOT || code == EFBIG; }
bool WholeFile::Fault::IsRefused() const { return code == EACCES || code == EPERM || code == EROFS; }

QString WholeFile::PartOf(const QString& path) {
    const QFileInfo info(path);
    return info.absolutePath() + "/." + info.fileName() + ".part";
}

std::optional<WholeFile::Fault> WholeFile::Replace(const QString& path, const QByteArray& bytes,
                                                   mode_t mode) {
    return Write(path, bytes, mode, true);
}

std::optional<WholeFile::Fault> WholeFile::Create(const QString& path, const QByteArray& bytes, mode_t mode) {
    return Write(path, bytes, mode, false);
}
