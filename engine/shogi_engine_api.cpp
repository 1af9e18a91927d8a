/*
 * Puts the engine behind plain C functions that take an Instance as an opaque pointer. Moves are
 * first written to the record; UpdateBoard then replays them from a given board into game, and
 * GetSituation and FindMove search that copy. FindMove leaves its result in found, where GetMoves
 * picks it up. The phase and the atomics in Search let another thread follow or stop the work.
 */
#include "engine/shogi_engine_api.h"

#include <algorithm>
#include <random>

#include "engine/book.h"
#include "engine/formats.h"
#include "engine/levels.h"

using namespace Engine;

namespace {

constexpr int kRecordSize = 1000;
constexpr int kFullGauge = 10000;
constexpr int kMoveFields = 6;

struct Instance {
    std::mt19937_64 random;
    std::array<MoveBytes, kRecordSize> record{};
    Book book;
    bool usesBook = false;
    Limits level = kLevels.back();

    std::optional<Game> game;
    Search search;
    // The gauge's glances have their own, lest they take the place of what a level's next search goes on
    // with.
    Search glance;
    Result found;
    // The search's own percentage also runs during GetSituation, which is not what the player waits for.
    enum class Phase { Ready, Searching, Done };
    std::atomic<Phase> phase = Phase::Ready;
};

Instance& Self(void* engine) { return *static_cast<Instance*>(engine); }

bool InRecord(int index) { return index >= 0 && index < kRecordSize; }

// One unreadable or illegal move voids the whole game, as the moves after it would be read against
// the wrong position.
std::optional<Game> Replay(const Position& start, std::span<const MoveBytes> moves) {
    Game game{start};
    for (const MoveBytes& bytes : moves) {
        const Move move = ReadMove(game.position, bytes);
        if (!move) return std::nullopt;
        game.Play(move);
    }
    return game;
}

Result Think(Instance& self) {
    // A book move comes back with value and depth 0. The random draws follow a fixed order, so a
    // seeded engine repeats its choices.
    const Move bookMove = self.usesBook ? self.book.Choose(self.game->position, self.random()) : Move();
    if (bookMove) return {.move = bookMove};
    Limits limits = self.level;
    limits.seed = self.random();
    return self.search.Run(*self.game, limits);
}

}  // namespace

void* ConstructEngine() { return new (std::nothrow) Instance{std::mt19937_64(std::random_device()())}; }

void SeedEngine(void* engine, uint32_t seed) { Self(engine).random.seed(seed); }

int32_t DeleteEngine(void* engine) {
    delete static_cast<Instance*>(engine);
    return 0;
}

int32_t SetJongJokData(void* engine, const uint8_t* data, int32_t length) {
    // A negative length would turn into a huge size, so it counts as empty.
    return Self(engine).book.Load({data, static_cast<std::size_t>(std::max(length, 0))});
}

void SetJosekiMode(void* engine, int32_t mode) { Self(engine).usesBook = mode == 1; }

void SetComLevel(void* engine, int32_t level) {
    // Levels outside the range take the nearest: 0 gives the first, 99 the last.
    Self(engine).level = kLevels[std::clamp<int>(level, 1, kLevels.size()) - 1];
}

void SetKifuMove(void* engine, int32_t index, const uint8_t* move) {
    if (InRecord(index)) std::copy_n(move, sizeof(MoveBytes), Self(engine).record[index].begin());
}

void GetKifuMove(void* engine, int32_t index, uint8_t* move) {
    // An index outside the record yields zeros, so the caller's buffer is always filled.
    std::ranges::copy(InRecord(index) ? Self(engine).record[index] : MoveBytes{}, move);
}

int32_t AddMoveToKifu(void* engine, const int16_t* move, int32_t nCounter, const int16_t* board,
                      const uint8_t* upperStand, const uint8_t* lowerStand, int32_t judge) {
    MoveBytes bytes;
    std::copy_n(move, bytes.size(), bytes.begin());
    // The move is recorded whatever the judging below comes to. An nCounter of 0 becomes index -1,
    // which SetKifuMove ignores.
    SetKifuMove(engine, nCounter - 1, bytes.data());
    // The board is the one after the move, so the side to move is the mover's opponent.
    const std::optional<Position> after = ReadPosition(board, upperStand, lowerStand, 1 - MoverOf(bytes));
    if (!judge || !after || !after->InCheck()) return 0;
    return HasLegalMove(*after) ? KR_OTE_ONOPP : KR_TUMI_ONOPP;
}

void UpdateBoard(void* engine, const int16_t* board, const uint8_t* upperStand, const uint8_t* lowerStand,
                 int32_t nCounter, int32_t, int32_t, int32_t firstSide) {
    Instance& self = Self(engine);
    const std::optional<Position> start = ReadPosition(board, upperStand, lowerStand, firstSide != kBlack);
    const bool valid = start && nCounter >= 0 && nCounter <= kRecordSize;
    // The count is checked first because first() must not reach past the record.
    self.game = valid ? Replay(*start, std::span(self.record).first(nCounter)) : std::nullopt;
    // GetMoves relies on this: a move left over from the former game would be written against the
    // new position, or against none.
    self.found = {};
    self.phase = Instance::Phase::Ready;
    // Run does not clear the flag itself, so a stop requested just before a search starts still
    // holds.
    self.search.stopRequested = false;
    self.glance.stopRequested = false;
}

int32_t GetSituation(void* engine, int32_t depth, int32_t side) {
    Instance& self = Self(engine);
    if (!self.game) return 0;
    Limits limits = kGlance;
    limits.depth = std::clamp(depth, 1, limits.depth);
    // Mates near 30000 and perpetual checks at 25000 are both cut to 10000 here.
    const int value = std::clamp(self.glance.Run(*self.game, limits).value, -kFullGauge, kFullGauge);
    return side == self.game->position.Turn() ? value : -value;
}

void FindMove(void* engine, int32_t side) {
    Instance& self = Self(engine);
    // Cleared before the phase changes, lest the progress briefly show the last search's
    // percentage.
    self.search.percentSpent = 0;
    self.phase = Instance::Phase::Searching;
    self.found = self.game && side == self.game->position.Turn() ? Think(self) : Result();
    // Set only after found is written, so a thread that sees Done can read the result.
    self.phase = Instance::Phase::Done;
}

int32_t GetMoves(void* engine, int16_t* move, int32_t* result, int32_t side) {
    const Instance& self = Self(engine);
    std::fill_n(move, kMoveFields, 0);
    result[0] = self.found.value;
    result[1] = self.found.depth;
    // A move in found implies a game, so the first test has to come before game is dereferenced.
    if (!self.found.move || side != self.game->position.Turn()) return false;
    std::ranges::copy(WriteMove(self.game->position, self.found.move), move);
    return true;
}

int32_t GetEngineThinkProgress(void* engine) {
    switch (Self(engine).phase) {
        case Instance::Phase::Ready: return 0;
        case Instance::Phase::Searching: return Self(engine).search.percentSpent;
        default: return 100;
    }
}

void StopSearch(void* engine) {
    // Either search may be the one running. It notices the flag at its next clock check, at most
    // 256 nodes later.
    Self(engine).search.stopRequested = true;
    Self(engine).glance.stopRequested = true;
}
