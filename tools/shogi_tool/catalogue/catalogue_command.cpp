/*
 * Plays engine games in rounds until three tables of mate problems are full, then writes the
 * tables and a selection of whole games. Within a round the games are played and searched in
 * parallel, each job filling its own slots. Cutting then goes through them on one thread in the
 * order of their numbers, since it changes the tables and usedKeys. That order and the seed per
 * game keep the result independent of the number of threads.
 */
#include <algorithm>
#include <climits>
#include <iostream>
#include <unordered_set>

#include "platform/random.h"
#include "tools/shogi_tool/catalogue/game_journal.h"
#include "tools/shogi_tool/catalogue/table_builder.h"
#include "tools/shogi_tool/command.h"
#include "tools/shogi_tool/files.h"
#include "tools/shogi_tool/parallel.h"

namespace {

// The tables are checked only between rounds, and all games played may become model games, so
// another size changes the output.
constexpr int kGamesPerRound = 250;
constexpr int kModelGameCount = 1000;
constexpr int kShortestModelGame = 71, kLongestModelGame = 149;

class CatalogueBuilder {
public:
    // Takes at most one problem from a game; a long mate first, since those are the rarest.
    void Cut(const SourceGame& game, std::vector<MateChance> chances) {
        std::ranges::stable_sort(chances, std::greater(), &MateChance::plies);
        for (const MateChance& chance : chances) {
            // Games can share positions, and neighbouring positions of one game make nearly the
            // same problem, so one used key rules the chance out.
            if (std::ranges::any_of(chance.nearbyKeys, [&](auto key) { return usedKeys.contains(key); }))
                continue;
            // Offer stores the problem when it returns true, and none_of stops there, so no second
            // table gets it.
            if (std::ranges::none_of(tables, [&](TableBuilder& table) { return table.Offer(game, chance); }))
                continue;
            usedKeys.insert(chance.nearbyKeys.begin(), chance.nearbyKeys.end());
            return;
        }
    }

    int Missing() const { return tables[0].Missing() + tables[1].Missing() + tables[2].Missing(); }
    CatalogueFile::Tables Arrange() const {
        return {tables[0].Arrange(), tables[1].Arrange(), tables[2].Arrange()};
    }

private:
    std::array<TableBuilder, 3> tables{TableBuilder(0), TableBuilder(1), TableBuilder(2)};
    std::unordered_set<std::uint64_t> usedKeys;
};

// The best-played games of ordinary length, one a line.
std::string ModelGames(std::vector<SourceGame> games) {
    std::erase_if(games, [](const SourceGame& game) {
        return game.Plies() < kShortestModelGame || game.Plies() > kLongestModelGame;
    });
    std::ranges::stable_sort(games, std::greater(), &SourceGame::weakerLevel);
    std::string text;
    // at() throws if fewer than kModelGameCount games are left; by then Run has already written
    // the catalogue.
    for (int index = 0; index < kModelGameCount; ++index) text += games.at(index).kifu + '\n';
    return text;
}

void Run(const Arguments& arguments) {
    const std::filesystem::path assets = arguments.Text(0);
    const int seed = arguments.Option("--seed", 1, 0, INT_MAX);
    const int threads = arguments.Option("--threads", DefaultThreadCount(), 1, kMostThreads);
    const std::filesystem::path work = arguments.Option("--work", "build/catalogue");
    GameJournal journal(work / ("games-" + std::to_string(seed) + ".txt"));

    CatalogueBuilder builder;
    std::vector<SourceGame> games;
    while (builder.Missing() > 0) {
        const int first = games.size();
        // Grown before the jobs start, since growing it under them would move the games they write
        // to.
        games.resize(first + kGamesPerRound);
        std::vector<std::vector<MateChance>> chances(kGamesPerRound);
        RunSeededJobs(kGamesPerRound, threads, seed, [&](int job) {
            // `job` starts from 0 in each round, so the seed comes from the game's number: job 4
            // of the third round is game 504.
            Random::Seed(JobSeed(seed, first + job));
            games[first + job] = journal.Game(first + job);
            chances[job] = games[first + job].FindMateChances();
        });
        for (int job = 0; job < kGamesPerRound; ++job) builder.Cut(games[first + job], chances[job]);
        std::cerr << '\r' << games.size() << " games played, " << builder.Missing() << " problems to go   ";
    }
    std::cerr << '\n';
    // Arrange draws random numbers, and the rounds leave the generator in no fixed state.
    Random::Seed(seed);
    WriteFile(assets / "tsume/catalogue.tsv", CatalogueFile::Write(builder.Arrange()));
    WriteFile(assets / "book/model_games.txt", ModelGames(games));
}

const Command command(
    "catalogue", "ASSETS [--seed N] [--threads N] [--work FOLDER]",
    "Plays games and writes the mate problems and the model games into the folder ASSETS. It "
    "resumes from the games kept in the work folder.",
    Run);

}  // namespace
