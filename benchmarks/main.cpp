#include <benchmark/benchmark.h>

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
    benchmark::Initialize(&argc, argv);
    const OffscreenProcess process(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    player.reset();
}
