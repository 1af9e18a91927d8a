#pragma once

#include <QString>
#include <exception>
#include <functional>

// The game's log. Safe from any thread.
namespace Log {

enum class Level { Info, Warning, Error };

// What one entry of the log holds at most; a longer text is cut there and ends with its full size.
inline constexpr qsizetype kLongestText = 4096;
using Listener = std::function<void(Level, const QString&)>;

void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);

// What the log writes in place of a secret, such as a user id: the id is all that the server knows a player
// by. An empty text stays empty, so that the log still tells whether there was one.
inline constexpr char kMask[] = "***";
inline QString Masked(const QString& secret) { return secret.isEmpty() ? QString() : QString(kMask); }

// The first `length` characters of the text, followed by its full size when that is more.
QString Cut(const QString& text, qsizetype length = kLongestText);

// Lines below `level` stay off the terminal; the default is Warning.
void SetTerminalLevel(Level level);

// Copies every line to `path`, readable by its owner alone. `Anew` keeps the previous run's file as
// `path`.old; `Appended` goes on after what the file holds. An empty path ends that. A file that grows past
// kLongestFile bytes starts anew, the one before kept as `path`.old.
inline constexpr qint64 kLongestFile = 8 << 20;
enum class Opening { Anew, Appended };
void SetFile(const QString& path, Opening opening = Opening::Anew);

// Hears every line, on the thread that wrote it, until the returned token is dropped.
[[nodiscard]] std::shared_ptr<void> Listen(Listener listener);

// Runs `work`; an exception ends it and is handed to `report`. Returns whether it ran to its end.
bool Guarded(const char* where, auto&& work, auto&& report) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        report(QString("Exception in %1: %2").arg(where, error.what()));
    } catch (...) {
        report(QString("Exception in %1").arg(where));
    }
    return false;
}

// The same, logging the exception as an error.
bool Guarded(const char* where, auto&& work) {
    return Guarded(where, work, [](const QString& text) { Error(text); });
}

}  // namespace Log
