/*
 * Small scene parts: a jump to the title, an object shown by the developer flag, and a log view
 * whose listener fills a locked list that Refresh copies to the screen.
 */
#include "app/shell/scene_helpers.h"

#include <mutex>

#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "platform/log.h"

namespace {
constexpr int kConsoleLines = 60;
constexpr int kLongestConsoleLine = 300;
}  // namespace

void AnimetionEvent::TitleScene() { SceneChanger::SceneChangeStart("Title"); }

void DebugObjSelf::Awake() { SetActive(SaveData::DebugMode); }

struct DebugLogConsole::Recent {
    std::mutex mutex;
    QStringList lines;
};

void DebugLogConsole::Awake() {
    recent = std::make_shared<Recent>();
    // The listener shares the list and does not hold the console, so a line arriving while the
    // console is destroyed still has a valid target.
    listening = Log::Listen([recent = recent](Log::Level level, const QString& line) {
        const std::scoped_lock lock(recent->mutex);
        recent->lines.prepend((level == Log::Level::Info ? "" : "! ") + line.left(kLongestConsoleLine));
        if (recent->lines.size() > kConsoleLines) recent->lines.removeLast();
    });
}

void DebugLogConsole::Refresh() {
    std::unique_lock lock(recent->mutex);
    const QString text = recent->lines.join('\n');
    // Released first, because a line logged inside SetLines would need this same mutex.
    lock.unlock();
    SetLines(text);
}

void DebugLogConsole::Clear() {
    const std::scoped_lock lock(recent->mutex);
    recent->lines.clear();
}

REGISTER_QML_TYPE(AnimetionEvent)
REGISTER_QML_TYPE(DebugObjSelf)
REGISTER_QML_TYPE(DebugLogConsole)
#include "moc_scene_helpers.cpp"
