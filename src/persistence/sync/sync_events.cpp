/*
 * Creates the shared SyncEvents on the first call and returns it.
 */
#include "persistence/sync/sync_events.h"

SyncEvents& SyncEvents::Instance() {
    static SyncEvents events;
    return events;
}

#include "moc_sync_events.cpp"
