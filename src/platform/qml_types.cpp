#include "platform/qml_types.h"

#include <cstring>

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
    for (const auto registration : std::exchange(Deferred(), {})) registration();
}

const char* QmlTypes::BareName(const QMetaObject& type) {
    const char* lastColon = std::strrchr(type.className(), ':');
    return lastColon ? lastColon + 1 : type.className();
}
