#pragma once

#include <functional>

#include "platform/behaviour.h"
#include "platform/views/text_view.h"

// The one way from a change that a player earns, pays, claims or makes to its screen. The change and all that
// goes with it (a spend and what it buys, a report waiting for the server) are stored in one
// Preferences::Commit, and what shows it as done (its text, sound, mark, the row that goes, a report or claim
// sent) follows only a true answer. On a false one the store is as it was, nothing has been given, and the
// player reads why and what to do next in the dialog "notStored" above the screen:
//     if (!Kept::Commit([&] { SaveData::Spend(...); SaveData::Credit(...); }, "kept.purchase")) return;
//     success->SetActive(true);
namespace Kept {

// Commits `changes`; false once the dialog says that they could not be stored. The text of `nextStepKey` says
// what happened and what the player can do, with %1 for the reason (Localization::WhyNotWritten).
[[nodiscard]] bool Commit(const std::function<void()>& changes, const QString& nextStepKey,
                          std::function<void()> afterwards = {});

// An answer that only decides whether a question is asked again, which closes the question whatever this
// returns: kept when the device can keep it, and otherwise taken back without a word, so that the cost is
// only that the question may come back. The title's notice at the start tells of a device without room.
bool Remember(const std::function<void()>& answer);

// The text of `nextStepKey` with the reason of the last failed write.
QString NotStoredText(const QString& nextStepKey);

// Shows that text in the dialog "notStored"; `afterwards` runs when the player closes it.
void SayNotStored(const QString& nextStepKey, std::function<void()> afterwards = {});
// Shows `text` in the same dialog.
void Say(const QString& text, std::function<void()> afterwards = {});

}  // namespace Kept

// The dialog of Kept::SayNotStored, made over whatever screen is showing. While it is open the back key
// closes it, and reaches nothing behind it.
class NotStoredDialog : public Behaviour {
    Q_OBJECT
    SCENE_REF(TextView, messageText)

public:
    ~NotStoredDialog() override { GiveBackTheKey(); }
    Q_INVOKABLE void Dismiss();

protected:
    void Step(float frameTime) override;

private:
    friend void Kept::Say(const QString&, std::function<void()>);
    std::function<void()> afterwards;
    // Who had the back key before, and has it again when the dialog closes.
    QPointer<QObject> keyBefore;
    void GiveBackTheKey();
};
