#pragma once

#include "platform/behaviour.h"

// Shows the one of its backgrounds that the player has chosen.
class BackGroundManager : public Behaviour {
    Q_OBJECT
    SCENE_LIST(SceneObject, backGroundArray)

public:
    enum BGType { BG1, BG2, BG3, kCount };

    // The saved choice, or the first background while there is none among `count`.
    static int SavedIndex(qsizetype count = kCount);
    // Stores a choice and shows it at once.
    static void Choose(int index);

    void SetBackGround();

protected:
    void Awake() override;
};
