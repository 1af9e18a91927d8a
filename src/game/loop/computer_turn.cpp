/*
 * Runs a computer's turn as a chain of routines that yield every frame, so the screen stays alive
 * meanwhile. Choose either takes a move from the opening book or searches, waits for a late engine
 * move, evaluates the position after the move if the gauge wants it, and fills the meter. The
 * result is left in `move`, which the caller plays once Choose has finished.
 */
#include "game/loop/computer_turn.h"

#include "ai/engine/kestrel_ai.h"
#include "ai/engine/m_layer.h"
#include "ai/opening_book_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/string_extensions.h"

namespace {

constexpr float kBookSeconds = 0.25f;
constexpr int kLongestEngineWait = 3601;  // frames

// Percents of the meter.
constexpr int kFull = 100;
constexpr int kWhileSearching = 40;
constexpr int kSearchedBeforeGauge = 70;
constexpr int kWhileEvaluating = 80;
// Meters a second.
constexpr float kCreepSpeed = 0.3f;
constexpr float kFinishSpeed = 3;

}  // namespace

bool ComputerTurn::IsEngineLevel() const { return dynamic_cast<const KestrelAI*>(&ai) != nullptr; }

Routine ComputerTurn::Choose() {
    // AwaitEngineMove takes any koma but EMPTY as an arrived move, so a best move left from an
    // earlier turn would end its wait at once.
    ai.InitializeBestTe();
    if (ai.usesBook && !OpeningBookManager::GetOpeningBook(kyokumen, ai.turn).empty()) {
        co_await PlayBookMove();
        co_return;
    }
    co_await Search();
    // An engine level can report its search as finished before its move is there, so the best move
    // is read only after this wait.
    if (mirrored && IsEngineLevel()) co_await AwaitEngineMove();
    move = ai.GetBestMove();
    // A resignation leads to no new position, so there is nothing to evaluate.
    if (evaluatorAfter && !move.IsZero()) co_await EvaluateReply();
    co_await FillMeter();
}

Routine ComputerTurn::PlayBookMove() {
    // A book move needs no search, so the meter runs up by time alone, over a quarter of a second,
    // and FillMeter is not used.
    for (float shown = 0; shown < kBookSeconds; shown += Clock::DeltaTime()) {
        SetMeter(shown / kBookSeconds);
        co_await NextFrame();
    }
    move = OpeningBookManager::ChooseBookMove(kyokumen, ai.turn);
}

Routine ComputerTurn::Search() {
    SetMeter(0);
    // There is one engine, and a built-in level leaves it the time to evaluate the position first.
    while ((mirrored && MLayer::Instance().m_fIsThinking) ||
           (evaluatorBefore && !IsEngineLevel() && !evaluatorBefore->TryGetSituation(true))) {
        UpdateProgressGauge(0, kWhileSearching);
        co_await NextFrame();
    }
    ai.Think(kyokumen);
    // With an evaluation still to come the search may fill only 70 of 100, and the rest is left to
    // EvaluateReply and FillMeter.
    const int searched = evaluatorAfter ? kSearchedBeforeGauge : kFull;
    // One step of the search is made per frame until it reports 100. The maximum keeps a lower
    // report from moving the progress back.
    for (int progress = 0; progress < kFull;) {
        co_await NextFrame();
        ai.Step();
        progress = std::max(progress, ai.GetProgressRate());
        UpdateProgressGauge(searched * (progress / kFull), kWhileSearching);
    }
}

Routine ComputerTurn::AwaitEngineMove() {
    int frames = 0;
    // The frame limit ends the wait even when no move comes. A move that is there at once counts
    // as no wait and leaves the statistics alone.
    for (; ai.GetBestMove().koma == EMPTY && frames < kLongestEngineWait; ++frames) co_await NextFrame();
    if (frames == 0) co_return;
    waits.maxFrames = std::max(waits.maxFrames, frames);
    ++waits.occurrences;
    Log::Info(StringExtensions::Format("Occur Count: {0}, Max frameCount: {1}", waits.occurrences,
                                       waits.maxFrames));
}

Routine ComputerTurn::EvaluateReply() {
    // The move is tried on the engine's mirror, where evaluatorAfter can judge it. If the mirror
    // does not take it, the turn goes on without this evaluation.
    if (!MLayer::Instance().AddMove(move)) co_return;
    while (!evaluatorAfter->TryGetSituation(true) || evaluatorAfter->IsThinking()) {
        UpdateProgressGauge(kSearchedBeforeGauge, kWhileEvaluating);
        co_await NextFrame();
    }
    // GameMoveController::Move adds the chosen move to the mirror itself, so the trial move must
    // not stay there.
    MLayer::Instance().KR_Mata(1, true);
}

Routine ComputerTurn::FillMeter() {
    // At 3 meters a second the step from 0.7 to full takes about a tenth of a second. The cap at 1
    // ends the loop, and without a meter it does not start.
    while (thinkMeterImage && thinkMeterImage->FillAmount() < 1) {
        SetMeter(std::min(1.0f, thinkMeterImage->FillAmount() + kFinishSpeed * Clock::DeltaTime()));
        co_await NextFrame();
    }
}

void ComputerTurn::SetMeter(float fill) const {
    if (thinkMeterImage) thinkMeterImage->SetFillAmount(fill);
}

void ComputerTurn::UpdateProgressGauge(int progressRate, int minRate) const {
    if (!thinkMeterImage) return;
    const float target = static_cast<float>(std::max(progressRate, minRate)) / kFull;
    // The meter creeps towards its target and stops there: from empty to 40 percent at 0.3 a
    // second takes about 1.3 seconds.
    SetMeter(std::min(target, thinkMeterImage->FillAmount() + kCreepSpeed * Clock::DeltaTime()));
}
