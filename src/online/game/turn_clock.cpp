/*
 * Measures a turn against a fixed finish time, so the rest is right however irregularly frames
 * come. InitNetTime sets that time for each turn, and Step turns the rest into the bar and the
 * last digits.
 */
#include "online/game/turn_clock.h"

#include "persistence/storage/save_data.h"
#include "platform/clock.h"
#include "protocol/hub_messages.h"

namespace {

constexpr double kCountedSeconds = 5;
constexpr double kIncrease = 30;

}  // namespace

void TurnClock::InitNetTime(bool isMyTurn, float budget, float rest) {
    // Must come before the fields are overwritten: with a budget of 30 and 12 seconds left, 18 are
    // added. An opponent's turn or one that ran out adds nothing.
    if (Running() && MyTurn() && GetRestTime() > 0) {
        const auto thought = static_cast<float>(limitTimeHandi - GetRestTime());
        SaveData::OnlineTotleThinkTime.Set(SaveData::OnlineTotleThinkTime.Get() + thought);
    }
    limitTimeHandi = budget;
    netPlayFinishTime =
        Clock::UnscaledTime() + rest + (isMyTurn ? 0 : ServiceDefinition::Define::kLatencySeconds);
    timerAnimating = false;
    SetMyTurn(isMyTurn);
    SetRunning(true);
}

double TurnClock::GetRestTime() const {
    return Running() ? netPlayFinishTime - Clock::UnscaledTime() : std::numeric_limits<double>::infinity();
}

void TurnClock::IncreaseTimeButton() {
    if (!Running() || !MyTurn()) return;
    netPlayFinishTime += kIncrease;
    // The new rest becomes the full bar: 10 seconds left become 40 of 40.
    limitTimeHandi = GetRestTime();
}

void TurnClock::Step(float /*frameTime*/) {
    if (!Running()) return SetCountText("");
    if (timerAnimating) return;
    const double rest = std::max(GetRestTime(), 0.0);
    // The opponent's extra half second can put the rest above the budget; the bar then stays full.
    // A budget of 0 is never divided by.
    SetFill(rest < limitTimeHandi ? static_cast<float>(rest / limitTimeHandi) : 1);
    // Rounded up for display: 4.2 seconds left show 5, and 0.3 show 1.
    SetCountText(rest <= kCountedSeconds ? QString::number(static_cast<int>(rest) + 1) : "");
}

REGISTER_QML_TYPE(TurnClock)
#include "moc_turn_clock.cpp"
