#pragma once

#include "platform/run_long.h"
#include "platform/views/text_view.h"
#include "platform/views/toggle_view.h"

// The server's notice: shown at most once in a run, and never again once the player has asked for that.
class NoticeManager : public SceneObject {
    Q_OBJECT
    SCENE_REF(SceneObject, noticeDialog)
    SCENE_REF(TextView, messageText)
    SCENE_REF(ToggleView, shownToggle)

public:
    static constexpr int kNoNotice = -1;

    static inline bool IsOpen = false;
    static inline int NoticeNumber = kNoNotice;
    static inline QString MessageString;

    Q_INVOKABLE void Initialize();
    Q_INVOKABLE void CloseButton();

private:
    static inline bool Shown = false;
    static inline const RunLong fresh{IsOpen, NoticeNumber, MessageString, Shown};
};
