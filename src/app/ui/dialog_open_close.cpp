/*
 * Opens and closes dialogs with animators shared by the whole run. OnEnable starts the opening
 * animations; Close starts the closing ones and a timer, and Step deactivates the dialog when that
 * runs out. `closeFlg` marks the time between. Dialogs that wait their turn also stand in a common
 * line, which decides which of them is visible.
 */
#include "app/ui/dialog_open_close.h"

#include "platform/scenes.h"

namespace {

constexpr float kCloseSeconds = 0.5f;
constexpr float kFastSpeed = 1.5f;
// A stopped clock must not keep a closing dialog on screen.
constexpr float kFrameOfStoppedClock = 0.015f;

// The animators are held in static pointers, so they must outlive the scene that first loads them.
void LoadIfMissing(QPointer<AnimatorView>& animator, const QString& resource) {
    if (animator) return;
    animator = BM::SceneObjectExtensions::CreateFromResources<AnimatorView>(resource);
    Scenes::KeepAcrossScenes(animator);
}

QList<QPointer<DialogOpenClose>>& AllDialogs() {
    static QList<QPointer<DialogOpenClose>> all;
    return all;
}

}  // namespace

bool DialogOpenClose::AnyOnScreen() {
    // Destroyed dialogs leave null pointers behind, which must go before isVisible is called on
    // the rest.
    AllDialogs().removeIf([](const auto& dialog) { return !dialog; });
    return std::ranges::any_of(AllDialogs(), [](const auto& dialog) { return dialog->isVisible(); });
}

void DialogOpenClose::LoadSharedAnimators() {
    LoadIfMissing(dialogFrameOpenAnim, "Animation/DialogFrameOpenAnimation");
    LoadIfMissing(dialogFrameCloseAnim, "Animation/DialogFrameCloseAnimation");
    LoadIfMissing(dialogFilterOpenAnim, "Animation/DialogFilterOpenAnimation");
    LoadIfMissing(dialogFilterCloseAnim, "Animation/DialogFilterCloseAnimation");
}

void DialogOpenClose::Open() {
    // A closing dialog is still active, so SetActive alone would not undo the closing; OnEnable
    // clears `closeFlg`, replays the opening and enables the frame again.
    if (closeFlg && isVisible()) OnEnable();
    SetActive(true);
}

void DialogOpenClose::Close() {
    // A dialog that is not on screen, for instance one waiting in line, has nothing to fade and
    // leaves at once.
    if (!isVisible()) return SetActive(false);
    if (!frameAnim || std::exchange(closeFlg, true)) return;
    frameAnim->SetController(dialogFrameCloseAnim->Controller());
    backFilterAnim->SetController(dialogFilterCloseAnim->Controller());
    frameAnim->parentItem()->setEnabled(false);  // a second tap must not act again
    // With `fast` this is 0.5 / 1.5, about 0.33 s, to match the quicker animators.
    closeTimer = fast ? kCloseSeconds / kFastSpeed : kCloseSeconds;
}

void DialogOpenClose::Awake() {
    AllDialogs() << this;
    if (!waitsItsTurn) return;
    connect(this, &SceneObject::activeChanged, this, &DialogOpenClose::KeepTheLine);
    KeepTheLine();
}

void DialogOpenClose::KeepTheLine() {
    static QList<QPointer<DialogOpenClose>> line;
    // The dialog is taken out and, if active, put at the end. If A is open and B opens, the line
    // is A, B and only A shows; once A is inactive, B comes first and appears.
    line.removeIf([this](const auto& dialog) { return !dialog || dialog == this; });
    if (IsActive()) line << this;
    // Loops over a copy, since showing or hiding a dialog can run handlers that change `line`.
    for (const auto waiting = line; DialogOpenClose * dialog : waiting)
        dialog->setVisible(dialog == waiting.first());
}

void DialogOpenClose::OnDisable() {
    // A dialog in the line can be hidden while still active; that is waiting, not closing.
    if (!waitsItsTurn || !IsActive()) emit closed();
}

void DialogOpenClose::OnEnable() {
    closeFlg = false;
    LoadSharedAnimators();
    if (!frameAnim) frameAnim = AnimatorOf("Frame");
    if (!backFilterAnim) backFilterAnim = AnimatorOf("Back Filter");
    frameAnim->SetController(dialogFrameOpenAnim->Controller());
    backFilterAnim->SetController(dialogFilterOpenAnim->Controller());
    frameAnim->parentItem()->setEnabled(true);
}

void DialogOpenClose::Step(float frameTime) {
    // The timer runs only while closing. With the clock stopped, each frame counts 0.015 s, so 0.5
    // s takes 34 frames.
    if (!closeFlg || (closeTimer -= frameTime > 0 ? frameTime : kFrameOfStoppedClock) >= 0) return;
    closeFlg = false;
    SetActive(false);
}

AnimatorView* DialogOpenClose::AnimatorOf(const QString& childName) {
    // Only direct children count, so a "Frame" deeper inside is not taken by mistake.
    auto* child = findChild<QQuickItem*>(childName, Qt::FindDirectChildrenOnly);
    if (!child) throw std::logic_error("a dialog lacks its " + childName.toStdString());
    auto* animator = Scenes::Create<AnimatorView>("Animator", child);
    // The speed is fixed here, once for each animator; a later change of `fast` would alter only
    // the closing time.
    animator->speed = fast ? kFastSpeed : 1;
    return animator;
}

REGISTER_QML_TYPE(DialogOpenClose)
#include "moc_dialog_open_close.cpp"
