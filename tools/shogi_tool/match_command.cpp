#include <climits>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <mutex>

#include "ai/opening_book_manager.h"
#include "ai/self_play.h"
#include "records/codec/packed_kifu.h"
#include "tools/shogi_tool/command.h"
#include "tools/shogi_tool/parallel.h"
#include "tools/shogi_tool/players.h"

namespace {

constexpr int kMostGames = 1000000;

// From the view of the player named first.
struct Score {
    int wins = 0;
    int losses = 0;
    int draws = 0;

    int Games() const { return wins + losses + draws; }
    void Add(int winner, int side) {
        ++(winner == SelfPlayGame::kDraw ? draws : winner == side ? wins : losses);
    }
};

std::ostream& operator<<(std::ostream& out, const Score& score) {
    return out << score.wins << " won, " << score.losses << " lost, " << score.draws
               << " drawn: " << std::fixed << std::setprecision(1)
               << (score.wins + score.draws / 2.0) * 100 / score.Games() << '%';
}

void Run(const Arguments& arguments) {
    const std::string& name = arguments.Text(0);
    const std::string& rivalName = arguments.Text(1);
    const int count = arguments.Option("--games", 100, 1, kMostGames);
    const int seed = arguments.Option("--seed", 1, 0, INT_MAX);
    const int threads = arguments.Option("--threads", DefaultThreadCount(), 1, kMostThreads);
    const auto teai = Kyokumen::TeaiName(arguments.Option("--handicap", 0, 0, Kyokumen::kTeaiCount - 1));
    const std::string recordPath = arguments.Option("--record", "");
    std::ofstream record;
    const auto checkRecord = [&] {
        if (!recordPath.empty() && !record.flush()) throw std::runtime_error("Cannot write " + recordPath);
    };
    if (!recordPath.empty()) record.open(recordPath);
    checkRecord();
    OpeningBookManager::LoadAtOnce(JousekiData::BuiltIn().bookDB);

    Score score;
    std::vector<std::string> kifus(count);
    std::mutex scoring;
    RunSeededJobs(count, threads, seed, [&](int index) {
        const int side = index % 2;
        const auto first = MakePlayer(side == 0 ? name : rivalName);
        const auto second = MakePlayer(side == 0 ? rivalName : name);
        const SelfPlayGame game = SelfPlayGame::Play(*first, *second, Kyokumen::Start(teai));
        kifus[index] = PackedKifu::KifuToString(game.moves);
        const std::lock_guard lock(scoring);
        score.Add(game.winner, side);
        std::cerr << '\r' << score.Games() << '/' << count << "  " << score << ' ';
    });
    std::cerr << '\n';
    std::cout << name << " against " << rivalName << ": " << score << '\n';
    for (const std::string& kifu : kifus) record << kifu << '\n';
    checkRecord();
}

const Command command(
    "match", "PLAYER PLAYER [--games N] [--seed N] [--threads N] [--handicap N] [--record FILE]",
    "Plays two players, such as cpu3 or cpu7-material, against each other with alternating sides.", Run);

}  // namespace
