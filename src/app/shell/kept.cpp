/*
 * Turns a failed preference commit into a dialog with the reason. Commit leads through
 * SayNotStored to Say, which builds the dialog and hands it the follow-up and the back key;
 * Dismiss returns the key and runs the follow-up. After a successful commit the follow-up is
 * dropped without running.
 */
#include "app/shell/kept.h"

#include "app/l10n/localization.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scenes.h"

bool Kept::Commit(const std::function<void()>& changes, const QString& nextStepKey,
                  std::function<void()> afterwards) {
    if (Preferences::Commit(changes)) return true;
    SayNotStored(nextStepKey, std::move(afterwards));
    return false;
}

bool Kept::Remember(const std::function<void()>& answer) {
    return Preferences::Commit(answer);  // a failure is logged, and the question comes back
}

QString Kept::NotStoredText(const QString& nextStepKey) {
    return Localization::GetText(nextStepKey).arg(Localization::WhyNotWritten(Preferences::WriteFault()));
}

void Kept::SayNotStored(const QString& nextStepKey, std::function<void()> afterwards) {
    Say(NotStoredText(nextStepKey), std::move(afterwards));
}

void Kept::Say(const QString& text, std::function<void()> afterwards) {
    auto* dialog = BM::SceneObjectExtensions::CreateFromResources<NotStoredDialog>("Not Stored Dialog");
    if (!dialog) {
        // With no dialog to close, the follow-up runs here, so that the caller's flow goes on.
        if (afterwards) afterwards();
        return Log::Error("the dialog that says a change was not stored is missing");
    }
    dialog->messageText->SetText(text);
    dialog->afterwards = std::move(afterwards);
    dialog->keyBefore = std::exchange(Input::Instance().backKeyOwner, dialog);
}

void NotStoredDialog::Step(float /*frameTime*/) {
    if (Input::BackKeyDown(this)) Dismiss();
}

void NotStoredDialog::GiveBackTheKey() {
    // Only the current owner gives the key back: the destructor calls this again after Dismiss,
    // and must not take the key from a later owner.
    if (Input::Instance().backKeyOwner == this) Input::Instance().backKeyOwner = keyBefore;
}

void NotStoredDialog::Dismiss() {
    GiveBackTheKey();
    SetActive(false);
    BM::SceneObjectExtensions::Destroy(this);
    // Runs last, so a follow-up that opens another dialog finds the key already returned.
    if (auto then = std::exchange(afterwards, {})) then();
}

REGISTER_QML_TYPE(NotStoredDialog)
#include "moc_kept.cpp"
