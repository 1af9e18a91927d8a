/*
 * Runs the registered benchmarks, or only the idle screens when the first argument asks for them;
 * benchmarks that call TheGame share one player, created on the first call.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/idle_window.h"
#include "benchmarks/the_game.h"
#include "platform/http.h"
#include "tests/support/offscreen_process.h"

namespace {
std::optional<Player> player;
}

Player& TheGame() {
    if (player) return *player;
    Http::SetReachable(false);
    return player.emplace(Player::Options{.scene = "Setting"});
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == kIdleScreensOption) return RunIdleScreens(argc, argv);
    benchmark::Initialize(&argc, argv);
    const OffscreenProcess process(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The player is a global and would outlive `process`, a local of main, so it is destroyed here
    // first.
    player.reset();
}
