#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <optional>

// Files that are either as they were or whole: the bytes go into a hidden file beside the target, each write
// is checked, the file is synced and closed, and only then does it take the target's name. A failure leaves
// the target untouched and no partial file behind; a process killed half-way leaves at most the hidden file,
// which the next write of the same target replaces.
namespace WholeFile {

// Why a file could not be written: the system's error number and its text.
struct Fault {
    int code = 0;
    QString reason;

    // The storage has no room left, or this process may write no more.
    bool IsFull() const;
    // The storage or the folder refuses to be written.
    bool IsRefused() const;
};

// Writes `bytes` as the file at `path`, replacing one that is there.
std::optional<Fault> Replace(const QString& path, const QByteArray& bytes, mode_t mode = 0600);
// The same, but never over an existing file, which is a fault.
std::optional<Fault> Create(const QString& path, const QByteArray& bytes, mode_t mode = 0644);

// The hidden file in which a write of `path` is made.
QString PartOf(const QString& path);

}  // namespace WholeFile
