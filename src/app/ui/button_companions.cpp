/*
 * Companions that give buttons a tap animation, matching shades or a mark of selection.
 */
#include "app/ui/button_companions.h"

#include "platform/scenes.h"

void ButtonTapAnimation::Tap() {
    // The shared clip is loaded at the first tap that needs it and kept for later ones; with
    // `anim2` set it is not needed.
    if (!anim2 && !tapAnim) {
        tapAnim = Scenes::Instantiate<AnimatorView>(
            Scenes::Instance().Resource("Animation/ButtonTapAnimation"), this);
    }
    anim->SetController(anim2 ? tapAnim2.data() : tapAnim->Controller());
}

void SyncButtonColorBehaviour::Step(float /*frameTime*/) {
    for (ImageView* target : targets) target->SetColor(button->StateTint());
}

void ButtonCover::Select(int selectIndex) {
    // An index outside the group, such as -1, gives every button sprites[1].
    for (int index = 0; ButtonView * button : buttons)
        button->SetSprite(sprites.value(index++ == selectIndex ? 0 : 1));
}

void ButtonCoverNew::Select(int selectIndex) {
    // An index outside the group hides them all.
    for (int index = 0; SceneObject * button : buttons) button->SetActive(index++ == selectIndex);
}

REGISTER_QML_TYPE(ButtonTapAnimation)
REGISTER_QML_TYPE(SyncButtonColorBehaviour)
REGISTER_QML_TYPE(ButtonCover)
REGISTER_QML_TYPE(ButtonCoverNew)
#include "moc_button_companions.cpp"
