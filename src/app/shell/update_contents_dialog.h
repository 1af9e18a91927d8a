#pragma once

#include "platform/run_long.h"
#include "platform/views/text_view.h"

// Tells once what is new in this version, unless the game was first installed with it.
class UpdateContentsDialog : public SceneObject {
    Q_OBJECT
    SCENE_REF(SceneObject, dialog)
    SCENE_REF(TextView, messageText)
    SCENE_REF(TextView, verText)

public:
    // From the server: whether to tell, of which version, and what.
    static inline bool IsOpen = false;
    static inline QString VerString;
    static inline QString MessageString;
    static inline bool FirstLogin = false;

    Q_INVOKABLE void Initialize();
    Q_INVOKABLE void RateButton();

private:
    static inline bool Shown = false;
    static inline const RunLong fresh{IsOpen, VerString, MessageString, FirstLogin, Shown};
};
