#pragma once

#include "platform/behaviour.h"

// Fetches the server's general settings and its time when it starts. The settings go into ServerSave and
// SaveData, or out through SyncEvents; the time anchors LoginTimer.
class GeneralController : public Behaviour {
    Q_OBJECT

public:
    using Behaviour::Behaviour;

    static void GeneralGet();

private:
    void Start() override { GeneralGet(); }
};
