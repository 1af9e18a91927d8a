#pragma once

#include "platform/run_long.h"
#include "platform/scene_object.h"

// Invites the player to online play, once, after a win against one of certain levels.
class OnlineInductionDialog : public SceneObject {
    Q_OBJECT
    SCENE_REF(SceneObject, dialog)
    VIEW_PROPERTY(QString, message, Message, QString())

public:
    // The invitation was accepted; the next opening of the title looks for an opponent.
    static inline bool OnlineForceStart = false;
    static inline const RunLong fresh{OnlineForceStart};

    // Whether it opened.
    Q_INVOKABLE bool Initialize(int level, bool win);
    Q_INVOKABLE void YesButton();
};
