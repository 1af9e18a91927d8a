/*
 * Provides one shared signal source, created on first use.
 */
#include "app/settings/setting_events.h"

SettingEvents& SettingEvents::Instance() {
    static SettingEvents events;
    return events;
}

#include "moc_setting_events.cpp"
