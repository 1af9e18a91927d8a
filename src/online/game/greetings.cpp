/*
 * Sends the player's greeting and shows both sides' greetings in bubbles, picking the board's or
 * the result sheet's by AfterGame().
 */
#include "online/game/greetings.h"

#include "app/l10n/localization.h"
#include "online/controller/online_manager.h"

namespace {

constexpr int kFirstText = 309;
enum Greeting { kHello, kThanks, kGreetings = 3 };
enum Speaker { kOwn, kEnemy };
constexpr float kBubbleSeconds = 4;
// The result sheet may rise only after the greeting has come.
constexpr float kResultBubbleSeconds = 60;

}  // namespace

QString Greetings::TextOf(int n) { return Localization::GetText(kFirstText + n); }

void Greetings::GreetingButton(int n) {
    OnlineManager::Instance->SetGreeting(n);
    Say(kOwn, n);
    SetOffered(false);
}

void Greetings::ShowReceived() {
    const std::optional<int> n = std::exchange(enemyGreetingNumber, std::nullopt);
    // The exchange above empties the number, so a greeting is shown once. A number outside 0 to 2
    // becomes thanks after the game and hello before it.
    if (n) Say(kEnemy, *n >= 0 && *n < kGreetings ? *n : AfterGame() ? kThanks : kHello);
}

void Greetings::Say(int speaker, int n) {
    (AfterGame() ? resultBubbles : gameBubbles)[speaker]->Show(
        TextOf(n), AfterGame() ? kResultBubbleSeconds : kBubbleSeconds);
}

REGISTER_QML_TYPE(Greetings)
#include "moc_greetings.cpp"
