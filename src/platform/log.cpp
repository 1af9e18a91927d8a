#include "platform/log.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

namespace {

struct Sinks {
    std::recursive_mutex mutex;
    Log::Level terminalLevel = Log::Level::Warning;
    QFile file;
    // Lines that the file refused since the last that it took, as on a full disk.
    int missed = 0;
    std::vector<std::weak_ptr<Log::Listener>> listeners;
};

// Never destroyed: worker threads may log while the process exits.
Sinks& TheSinks() {
    static auto* const sinks = new Sinks;
    return *sinks;
}

// Appends all of `bytes` or, taking back the part that went, none; gives the system's reason when it could
// not.
std::optional<QString> Append(QFile& file, const QByteArray& bytes) {
    const int fd = file.handle();
    const off_t before = ::lseek(fd, 0, SEEK_END);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (wrote > 0) {
            done += wrote;
            continue;
        }
        if (wrote < 0 && errno == EINTR) continue;
        // A write that takes nothing without saying why is one that found no room.
        const int error = wrote < 0 ? errno : ENOSPC;
        // Should the cut fail too, the part stays, and the missing lines' note is the file's next line.
        if (before >= 0) [[maybe_unused]]
            const int cut = ::ftruncate(fd, before);
        return QString::fromLocal8Bit(std::strerror(error));
    }
    return std::nullopt;
}

// A line that the file refuses, as on a full disk, is missing from it, and never half there: the first of a
// spell is said on the terminal with the system's reason, and the next line that the file takes follows a
// note of how many are missing.
void WriteToFile(Sinks& sinks, const QByteArray& line) {
    if (sinks.missed > 0) {
        const QByteArray note =
            QString("error: %1 lines of the log could not be written here\n").arg(sinks.missed).toUtf8();
        if (!Append(sinks.file, note)) sinks.missed = 0;
    }
    std::optional<QString> fault;
    if (sinks.missed == 0 && !(fault = Append(sinks.file, line))) return;
    if (sinks.missed++ == 0) {
        const QString reason = QString("error: the log cannot be written to %1: %2\n")
                                   .arg(sinks.file.fileName(), fault.value_or(QString("?")));
        std::fputs(reason.toUtf8().constData(), stderr);
    }
}

// The text with each control character but the line break and the tab written as "\x" and two hex digits,
// so that a text from outside (a NUL in a room id) keeps the log a text file.
QString Escaped(const QString& text) {
    const auto isControl = [](QChar c) {
        return c.category() == QChar::Other_Control && c != '\n' && c != '\t';
    };
    if (std::ranges::none_of(text, isControl)) return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        escaped += isControl(c) ? QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0')) : QString(c);
    }
    return escaped;
}

void Write(Log::Level level, const char* label, const QString& text) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    const QString bounded = Log::Cut(text);
    const QByteArray line =
        (QTime::currentTime().toString("HH:mm:ss.zzz ") + label + Escaped(bounded) + '\n').toUtf8();
    if (level >= sinks.terminalLevel) std::fputs(line.constData(), stderr);
    if (sinks.file.isOpen()) {
        // Before the line that would pass the bound, so that the file holds what came just before it.
        if (sinks.file.size() + line.size() > Log::kLongestFile) Log::SetFile(sinks.file.fileName());
        WriteToFile(sinks, line);
    }
    std::erase_if(sinks.listeners, [](const auto& listener) { return listener.expired(); });
    for (const auto listeners = sinks.listeners; const auto& listener : listeners) {
        if (const auto alive = listener.lock()) (*alive)(level, bounded);
    }
}

}  // namespace

QString Log::Cut(const QString& text, qsizetype length) {
    if (text.size() <= length) return text;
    // A character of two code units stays whole or goes.
    const qsizetype kept = text[length - 1].isHighSurrogate() ? length - 1 : length;
    return text.left(kept) + QString("… (%1 characters in all)").arg(text.size());
}

void Log::Info(const QString& text) { Write(Level::Info, "", text); }
void Log::Warning(const QString& text) { Write(Level::Warning, "warning: ", text); }
void Log::Error(const QString& text) { Write(Level::Error, "error: ", text); }

void Log::SetTerminalLevel(Level level) {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().terminalLevel = level;
}

void Log::SetFile(const QString& path, Opening opening) {
    const std::scoped_lock lock(TheSinks().mutex);
    QFile& file = TheSinks().file;
    file.close();
    if (path.isEmpty()) return;
    constexpr auto kOwnerAlone = QFile::ReadOwner | QFile::WriteOwner;
    if (opening == Opening::Anew || QFileInfo(path).size() >= kLongestFile) {
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
        // Also one that an older build left readable.
        QFile::setPermissions(path + ".old", kOwnerAlone);
    }
    file.setFileName(path);
    file.open(QFile::WriteOnly | QFile::Append | QFile::Unbuffered, kOwnerAlone);
    file.setPermissions(kOwnerAlone);
}

std::shared_ptr<void> Log::Listen(Listener listener) {
    auto token = std::make_shared<Listener>(std::move(listener));
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().listeners.push_back(token);
    return token;
}
