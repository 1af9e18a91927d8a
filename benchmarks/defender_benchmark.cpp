// The defender of a mate problem answers within one frame, so its slowest search must not be felt.

#include "ai/checkmate_ai.h"
#include "benchmarks/timings.h"
#include "persistence/storage/save_data.h"
#include "tsume/catalogue/stage_manager.h"

namespace {

// Against every first check, right or wrong, of every mate in five.
void DefendMatesInFive(benchmark::State& state) {
    const StageManager stages;
    Timings timings;
    for (auto _ : state) {
        for (const TumeshogiData& problem : stages.GetStageDirect(SaveData::Hard)) {
            auto position = PackedKifu::Validate(problem.kifu.substr(0, problem.startTurn * Te::kTextLength));
            CheckmateAI defender;
            defender.Init(0, 1 - position.sengo);
            for (Te check : position.kyokumen.MakeOute(position.sengo)) {
                const ScopedMove made(position.kyokumen, position.sengo, check);
                timings.Measure([&] { defender.ThinkToEnd(position.kyokumen); });
            }
        }
    }
    timings.Report(state);
}
BENCHMARK(DefendMatesInFive)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
