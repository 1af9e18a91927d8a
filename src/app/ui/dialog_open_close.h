#pragma once

#include "platform/views/animator_view.h"

// Plays the shared animations of a dialog's children "Frame" and "Back Filter". SetActive(false) hides the
// dialog at once; Close lets it fade first.
class DialogOpenClose : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(bool, fast, false)
    // For dialogs that open by themselves: of those that are open, only the earliest is on screen.
    SCENE_VALUE(bool, waitsItsTurn, false)

public:
    // Each is loaded from its resource when none has been handed over.
    static inline QPointer<AnimatorView> dialogFrameOpenAnim, dialogFrameCloseAnim;
    static inline QPointer<AnimatorView> dialogFilterOpenAnim, dialogFilterCloseAnim;
    static void LoadSharedAnimators();

    // Whether any dialog is shown now, of this screen or of the whole run.
    static bool AnyOnScreen();

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void Tap() { Close(); }

signals:
    // It has left the screen, by whichever way.
    void closed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Step(float frameTime) override;

private:
    void KeepTheLine();
    AnimatorView* AnimatorOf(const QString& childName);

    QPointer<AnimatorView> frameAnim, backFilterAnim;
    float closeTimer = 1;
    bool closeFlg = false;
};
