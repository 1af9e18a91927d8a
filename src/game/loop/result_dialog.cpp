/*
 * Fills the sheet for the end of a game and slides it. Show sets the words and the picture and
 * shares out the buttons, but does not raise the sheet; that follows the flag that
 * ResultDialogMove flips, a little in each frame.
 */
#include "game/loop/result_dialog.h"

#include "app/l10n/localization.h"

namespace {

constexpr double kSlideSpeed = 1500;
constexpr double kGuardSeconds = 0.6;
constexpr double kButtonGap = 20;
// By GameResult::Outcome.
constexpr std::array kResultKeys{"result.win", "result.loss", "result.draw"};

}  // namespace

void ResultDialog::Show(const QString& message, GameResult::Outcome outcome, bool atMoveLimit) {
    SetEndText(message);
    // Away from the move limit the outcome must be Won, Lost or Drawn. AlreadyOver is -1 and has
    // no key, and at() throws for it.
    SetResultSprite("brush/" +
                    Localization::GetText(atMoveLimit ? "result.moveLimit" : kResultKeys.at(outcome)));
    SetWon(outcome == GameResult::Won);
    SetActive(true);
    UnderButtonReposi();
}

void ResultDialog::Guard() {
    resultGuard->SetActive(true);
    resultTimerGuard->SetActive(true);
    Invoke(kGuardSeconds, [this] { resultTimerGuard->SetActive(false); });
}

void ResultDialog::UnderButtonReposi() {
    QList<QQuickItem*> shown = underButtons->childItems();
    shown.removeIf([](const QQuickItem* button) { return !button->property("active").toBool(); });
    if (shown.isEmpty()) return;
    // The last button needs no gap after it, so one gap is added to the width before dividing. A
    // row of 620 with two buttons gives a step of 320: each is 300 wide, at 0 and 320, and the
    // second ends at 620.
    const double step = (underButtons->width() + kButtonGap) / static_cast<double>(shown.size());
    for (double x = 0; QQuickItem * button : shown) {
        button->setX(std::exchange(x, x + step));
        button->setSize({step - kButtonGap, underButtons->height()});
    }
}

void ResultDialog::ResutlDialogMoveCheck(float frameTime) {
    const double height =
        endDialog->LocalPosition().y() + (ResultDialogUp() ? 1 : -1) * kSlideSpeed * frameTime;
    // The clamp stops the sheet at either end, so the step can run in every frame. At 1500 a
    // second, a height of 1050 takes 0.7 seconds.
    endDialog->SetLocalPosition({0, std::clamp<double>(height, 0, openHeight)});
}

REGISTER_QML_TYPE(ResultDialog)
#include "moc_result_dialog.cpp"
