/*
 * Queues the registrations that static initialisers hand to Defer, so that RegisterAll can run
 * them together later, under names that QML accepts.
 */
#include "platform/qml_types.h"

#include <cctype>
#include <cstring>
#include <deque>
#include <string>

namespace {

std::vector<void (*)()>& Deferred() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

}  // namespace

bool QmlTypes::Defer(void (*registration)()) {
    Deferred().push_back(registration);
    return true;
}

void QmlTypes::RegisterAll() {
    // The queue is emptied before the first one runs, so a second call registers nothing again.
    for (const auto registration : std::exchange(Deferred(), {})) registration();
}

const char* QmlTypes::BareName(const QMetaObject& type) {
    const char* lastColon = std::strrchr(type.className(), ':');
    const char* bare = lastColon ? lastColon + 1 : type.className();
    if (!std::islower(static_cast<unsigned char>(*bare))) return bare;
    // QML takes only names that begin with a capital: iOSBackground is IOSBackground there.
    static std::deque<std::string> capitalised;
    // A deque never moves its strings as it grows, so names returned earlier stay valid.
    std::string& name = capitalised.emplace_back(bare);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name.c_str();
}
