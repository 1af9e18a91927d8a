/*
 * Plays a series of games between two named players and prints the score, its margin and the time
 * per move. Run sets up the shared state once in the parent, and the game processes inherit it
 * when they are forked. In each of them PlayOne plays one game and returns it as a line of text,
 * which the callback in Run reads back into the totals. The order of the fields must therefore be
 * the same in both places.
 */
#include <climits>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "ai/engine/m_layer.h"
#include "ai/opening_book_manager.h"
#include "ai/self_play.h"
#include "kifu/codec/packed_kifu.h"
#include "tools/shogi_tool/command.h"
#include "tools/shogi_tool/parallel.h"
#include "tools/shogi_tool/players.h"

namespace {

constexpr int kMostGames = 1000000;
// Of the normal distribution, for 95%.
constexpr double kTwoSided95 = 1.96;

// From the view of the player named first.
struct Score {
    int wins = 0;
    int losses = 0;
    int draws = 0;
    // Seconds spent thinking, and moves made, by the first player and by the second.
    std::array<double, 2> seconds{};
    std::array<int, 2> moves{};

    int Games() const { return wins + losses + draws; }
    // A draw counts half: 6 wins, 2 draws and 2 losses give 7 / 10 = 0.7. Needs at least one game,
    // since 0.0 / 0 is not a number.
    double Share() const { return (wins + draws / 2.0) / Games(); }
    // Half the width of the 95% interval of the share.
    double Spread() const {
        const double share = Share();
        // The mean squared distance of a game's 1, 0.5 or 0 points from the share. With 6 wins, 2
        // draws and 2 losses it is (0.54 + 0.08 + 0.98) / 10 = 0.16, which makes the spread 1.96 *
        // sqrt(0.016), about 0.248. If all games end alike it is 0, however few they are.
        const double variance =
            (wins * std::pow(1 - share, 2) + draws * std::pow(0.5 - share, 2) + losses * std::pow(share, 2)) /
            Games();
        return kTwoSided95 * std::sqrt(variance / Games());
    }
    double MillisecondsAMove(int player) const {
        return moves[player] ? seconds[player] * 1000 / moves[player] : 0;
    }
};

std::ostream& operator<<(std::ostream& out, const Score& score) {
    return out << score.wins << " won, " << score.losses << " lost, " << score.draws
               << " drawn: " << std::fixed << std::setprecision(1) << score.Share() * 100 << "% +- "
               << score.Spread() * 100 << '%';
}

// What a game's process reports: the winner from the first player's view, each side's thinking, the moves.
std::string PlayOne(const std::string& name, const std::string& rivalName, Kyokumen::TeaiName teai,
                    int moveLimit, int index) {
    // The engine that this process inherited holds the random state of every other game's.
    MLayer::Instance().KR_DeleteEngine();
    MLayer::Instance().KR_Init();
    // The player named first begins the even games and goes second in the odd ones; `side` is its
    // index in the game's results.
    const int side = index % 2;
    const auto first = MakePlayer(side == 0 ? name : rivalName);
    const auto second = MakePlayer(side == 0 ? rivalName : name);
    const SelfPlayGame game = SelfPlayGame::Play(*first, *second, Kyokumen::Start(teai), moveLimit);
    const int result = game.winner == SelfPlayGame::kDraw ? 0 : game.winner == side ? 1 : -1;
    // Whoever begins makes the odd move: of 7 moves, side 0 made (7 + 1) / 2 = 4 and side 1 made 7
    // / 2 = 3.
    const int ownMoves = (std::ssize(game.moves) + 1 - side) / 2;
    std::ostringstream out;
    // 17 digits bring a double through text unchanged. The moves come last because the reader
    // takes the rest of the line for them.
    out << std::setprecision(17) << result << ' ' << game.secondsThinking[side] << ' '
        << game.secondsThinking[1 - side] << ' ' << ownMoves << ' ' << game.moves.size() - ownMoves << ' '
        << PackedKifu::KifuToString(game.moves);
    return out.str();
}

void Run(const Arguments& arguments) {
    const std::string& name = arguments.Text(0);
    const std::string& rivalName = arguments.Text(1);
    const int count = arguments.Option("--games", 100, 1, kMostGames);
    const int seed = arguments.Option("--seed", 1, 0, INT_MAX);
    const int processes = arguments.Option("--threads", DefaultThreadCount(), 1, kMostThreads);
    const auto teai = Kyokumen::TeaiName(arguments.Option("--handicap", 0, 0, Kyokumen::kTeaiCount - 1));
    const int moveLimit = arguments.Option("--moves", SelfPlayGame::kMoveLimit, 1, SelfPlayGame::kMoveLimit);
    const std::string recordPath = arguments.Option("--record", "");
    std::ofstream record;
    // Called right after opening, so that a bad path fails before any game is played, and again
    // after the last line, when the flush reveals late errors.
    const auto checkRecord = [&] {
        if (!recordPath.empty() && !record.flush()) throw std::runtime_error("Cannot write " + recordPath);
    };
    if (!recordPath.empty()) record.open(recordPath);
    checkRecord();
    // These settings and the book must be in place before the first fork, as a child sees only
    // what the parent had set by then.
    Kyokumen::isNormalGame = true;
    Kyokumen::TeaiConfig = teai;
    OpeningBookManager::LoadAtOnce(JousekiData::BuiltIn().bookDB);
    // Make both once here, so that a misspelt name is told at once.
    MakePlayer(name);
    MakePlayer(rivalName);

    Score score;
    // Games end in any order; a slot for each index keeps the record in the order of the games.
    std::vector<std::string> kifus(count);
    const auto play = [&](int index) { return PlayOne(name, rivalName, teai, moveLimit, index); };
    RunSeededProcesses(count, processes, seed, play, [&](int index, const std::string& report) {
        std::istringstream in(report);
        int result = 0;
        std::array<double, 2> seconds{};
        std::array<int, 2> moves{};
        in >> result >> seconds[0] >> seconds[1] >> moves[0] >> moves[1] >> std::ws;
        std::getline(in, kifus[index]);
        ++(result > 0 ? score.wins : result < 0 ? score.losses : score.draws);
        for (int player : {0, 1}) {
            score.seconds[player] += seconds[player];
            score.moves[player] += moves[player];
        }
        // The game just counted makes Games() at least 1, so the share is defined here.
        std::cerr << '\r' << score.Games() << '/' << count << "  " << score << ' ';
    });
    std::cerr << '\n';
    // The score's operator<< leaves std::fixed set, which makes a precision of 0 mean whole
    // milliseconds.
    std::cout << name << " against " << rivalName << ": " << score << "; " << std::setprecision(0)
              << score.MillisecondsAMove(0) << " and " << score.MillisecondsAMove(1) << " ms a move\n";
    // Without --record the stream was never opened, so this writes nothing and checkRecord lets it
    // pass.
    for (const std::string& kifu : kifus) record << kifu << '\n';
    checkRecord();
}

const Command command("match",
                      "PLAYER PLAYER [--games N] [--seed N] [--threads N] [--handicap N] [--moves N] "
                      "[--record FILE]",
                      "Plays two players, such as cpu3, cpu7-material or cpu15@FILE, against each other with "
                      "alternating sides, each game in a process of its own as the game plays it, and draws "
                      "a game at the move limit.",
                      Run);

}  // namespace
