/*
 * Slides a panel with a coroutine that moves it a little each frame. IsOpen flips only after the
 * slide has ended, so until then it tells the old state, and the back key picks its direction from
 * that.
 */
#include "app/shell/animation_dialog.h"

#include "app/shell/escape_manager.h"
#include "platform/clock.h"

void AnimationDialog::Start() {
    SetLocalPosition(closePosi);
    EscapeManager::Add(this, [this] {
        // An open panel closes without asking; a closed one opens when mayOpen is unset or returns
        // true.
        if (IsOpen() || !mayOpen || mayOpen()) MoveTo(!IsOpen());
    });
}

void AnimationDialog::MoveTo(bool opened) {
    if (!IsAnimating()) slide = Run(Slide(opened));
}

Routine AnimationDialog::Slide(bool opened) {
    const QPointF start = opened ? closePosi : openPosi, end = opened ? openPosi : closePosi;
    if (opened) ShowCompanions(true);
    for (float time = 0; animationActive && time < animationTime; co_await NextFrame()) {
        time += Clock::DeltaTime();
        // The cap stops an overshoot: 0.6 s of a 0.5 s slide counts as 1.
        SetLocalPosition(start + (end - start) * std::min(time / animationTime, 1.0f));
    }
    SetLocalPosition(end);
    ShowCompanions(opened);
    SetIsOpen(opened);
}

void AnimationDialog::ShowCompanions(bool shown) {
    for (SceneObject* object : openActiveObjes) object->SetActive(shown);
}

REGISTER_QML_TYPE(AnimationDialog)
#include "moc_animation_dialog.cpp"
