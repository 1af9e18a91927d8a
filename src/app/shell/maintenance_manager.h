#pragma once

#include "platform/behaviour.h"
#include "platform/run_long.h"
#include "platform/views/text_view.h"

// The body of the maintenance notice: the server's message, or the built-in text while there is none.
class MaintenanceManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(TextView, originalText)
    SCENE_REF(TextView, serverText)

public:
    static inline QString MessageString;
    static inline const RunLong fresh{MessageString};

protected:
    void OnEnable() override;
};
