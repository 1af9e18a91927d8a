/*
 * Replays the model games and counts, under a hash of the position and the side to move, which
 * moves followed. A new holder has only the text of the games, and lookups find nothing until
 * GenerateHashMap has built the table. Entering and looking up share GetHashKey; moves are stored
 * turned to the mover's view and turned back for the board.
 */
#include "ai/neighbor_holder.h"

#include <algorithm>

#include "kifu/codec/csa1_parser.h"
#include "platform/assets.h"
#include "platform/run_long.h"
#include "rules/zobrist_hash_key_gen.h"

namespace {

// Between the board and the view of the side to move, in either direction.
Te TurnedFor(int side, Te te) {
    if (side == 1) te.Reverse();
    return te;
}

NeighborHolder Loaded() {
    NeighborHolder holder;
    holder.bookFile = Assets::Read("book/model_games.txt").toStdString();
    return holder;
}

NeighborHolder* made = nullptr;
// Each run begins with the games of the file, whatever the run before put in their place or built from them.
const bool kGamesStartWithTheRun = RunLong::Also([] {
    // Assigned in place, so references that players hold stay valid. The table is empty again and
    // the referred height is back at the whole board.
    if (made) *made = Loaded();
});

}  // namespace

NeighborHolder& NeighborHolder::Instance() {
    static NeighborHolder instance = Loaded();
    made = &instance;
    return instance;
}

void NeighborHolder::GenerateHashMap() {
    // Without this a second call would add the same games to the counts again.
    hashMap.clear();
    CSA1Parser parser(bookFile);
    for (auto game = parser.ParseNextGame(); !game.empty(); game = parser.ParseNextGame()) EnterGame(game);
    // Moves with equal counts stay in the order in which they first appeared.
    for (auto& [key, moves] : hashMap)
        std::ranges::stable_sort(moves, std::greater(), &TeElem::numAppearance);
}

void NeighborHolder::EnterGame(const std::vector<Te>& game) {
    Kyokumen kyokumen;
    kyokumen.InitLayout();
    for (int ply = 0; ply + 1 < std::ssize(game); ++ply) {
        const int side = ply % 2;
        const std::optional<Te> te = kyokumen.FindLegalMove(side, game[ply]);
        if (!te) return;
        std::vector<TeElem>& moves = hashMap[GetHashKey(kyokumen, side)];
        const Te seen = TurnedFor(side, *te);
        if (const auto known = std::ranges::find(moves, seen, &TeElem::te); known != moves.end()) {
            ++known->numAppearance;
        } else {
            moves.push_back({1, seen});
        }
        kyokumen.Move(side, *te);
    }
}

const std::vector<NeighborHolder::TeElem>& NeighborHolder::GetNeighbors(const Kyokumen& kyokumen,
                                                                        int turn) const {
    // Gives the returned reference something to refer to when the position is unknown. A list that
    // is found lasts only until the table is rebuilt.
    static const std::vector<TeElem> none;
    const auto found = hashMap.find(GetHashKey(kyokumen, turn));
    return found == hashMap.end() ? none : found->second;
}

MoveList NeighborHolder::GetLegalNeighbors(const Kyokumen& kyokumen, int turn) const {
    MoveList moves;
    for (const TeElem& elem : GetNeighbors(kyokumen, turn)) {
        const Te te = TurnedFor(turn, elem.te);
        // With fewer ranks than the whole board one key stands for many positions, so a stored
        // move may be impossible in this one.
        if (kyokumen.MakeMoves(turn).contains(te)) moves.push_back(kyokumen.Normalize(te));
    }
    return moves;
}

std::uint64_t NeighborHolder::GetHashKey(const Kyokumen& kyokumen, int turn) const {
    return ZobristHashKeyGen::Instance().generate(kyokumen, turn, referredHeight);
}
