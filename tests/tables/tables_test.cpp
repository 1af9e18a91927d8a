/*
 * Checks the opening table and the avatar table as data. Openings are tried both in played games
 * and on boards that hold nothing but a row's own pattern. Avatar parts are looked up by each of
 * their keys and must lead back to the same row.
 */
#include <set>

#include "rules/kyokumen_util.h"
#include "tables/avatar_master.h"
#include "tables/senkei_data.h"
#include "tests/support/fixtures.h"

namespace {

// The ids that `sengo` is credited with over a game given as a packed move string.
std::vector<int> Recognised(std::string_view moves, int sengo) {
    Kyokumen position = Kyokumen::Start();
    std::vector<int> ids;
    for (int ply = 0; !moves.empty(); ++ply, moves.remove_prefix(Te::kTextLength)) {
        const Te te(moves, ply);
        // Nothing checks that the move is legal: the piece simply overwrites the target square,
        // captured or empty.
        position.At(te._from) = EMPTY;
        position.At(te._to) = te.koma;
        if (ply % 2 != sengo) continue;
        // The ids found so far go in with each call, and plies count from 1 here: the third move
        // of a game is asked about as ply 3.
        if (const SenkeiRow* row = SenkeiData::Recognise(position, te, sengo, ply + 1, ids))
            ids.push_back(row->id);
    }
    return ids;
}

TEST(OpeningTable, RecognisesAnOpeningFromEitherSideWithinItsPlies) {
    EXPECT_EQ(Recognised("7776FU3334FU2878HI", 0), std::vector{47});
    EXPECT_EQ(Recognised("2726FU3334FU2625FU8232HI", 1), std::vector{47});
    // The rook move that earned 47 on ply 3 comes on ply 5 here, after an edge pawn move by each
    // side, and earns nothing.
    EXPECT_EQ(Recognised("7776FU3334FU1716FU1314FU2878HI", 0), std::vector<int>{});
    EXPECT_EQ(Recognised("7776FU3334FU8822UM", 0), std::vector{13});
    // This one needs empty squares, has no trigger, and counts once.
    EXPECT_EQ(Recognised("7776FU3334FU5756FU8384FU2858HI8485FU1716FU", 0), std::vector{32});
}

TEST(OpeningTable, EveryRowIsSoundAndReachedByItsOwnPattern) {
    std::set<int> ids;
    std::vector<int> creditedSecond;
    for (const SenkeiRow& row : SenkeiData::Rows()) {
        Kyokumen position;
        for (const auto& [pos, koma] : row.pattern) {
            // Finding the square still empty also proves that no pattern names a square twice.
            ASSERT_TRUE(pos.OnBoard() && position.At(pos) == EMPTY) << row.id;
            position.At(pos) = koma;
        }
        // A row without a trigger is tried as if the first piece of its pattern had just moved.
        const auto [to, koma] = row.trigger.value_or(row.pattern.front());
        EXPECT_EQ(position.At(to), koma) << row.id;
        const SenkeiRow* first = SenkeiData::Recognise(position, Te({}, to, koma, false), 0, row.maxPly, {});
        ASSERT_TRUE(first) << row.id;
        // Recognise returns one row, so a pattern that also contains an earlier row's pattern
        // yields that one when nothing has been credited yet.
        if (first != &row) creditedSecond.push_back(row.id);
        ids.insert(row.id);
    }
    // These castles are built on a simpler one, and follow it by a move.
    EXPECT_EQ(creditedSecond, (std::vector{208, 219, 270, 279}));
    // A set drops repeats, so two rows sharing an id would lower this count. The ids have gaps,
    // hence the larger highest id below.
    EXPECT_EQ(ids.size(), 151);
    EXPECT_EQ(SenkeiData::LargestId(), 292);
    EXPECT_EQ(SenkeiData::FindByName("Bear in the Hole")->id, 203);
    EXPECT_EQ(SenkeiData::Name(0, 1), "");
}

TEST(AvatarTable, HoldsEveryPartOnceAndWholeSets) {
    using enum AvatarCategory;
    for (const AvatarMaster& part : AvatarTable::AvatarMasterList()) {
        // Comparing addresses shows up a duplicate: of two parts with the same id, the lookup
        // could return only one.
        EXPECT_EQ(AvatarTable::GetAvatarMasterFromId(part.id), &part);
        EXPECT_EQ(AvatarTable::Find(part.category, part.categoryID), &part);
    }
    EXPECT_EQ(AvatarTable::AvatarMasterList().size(), 527);
    EXPECT_FALSE(AvatarTable::GetAvatarMasterFromId(78));
    EXPECT_EQ(AvatarTable::LargestCategoryID(Body), 86);
    EXPECT_EQ(AvatarTable::Find(Hair, 210)->nameCN, "髪_98");

    std::vector<int> prices;
    for (const AvatarShopSetMaster& set : AvatarTable::AvatarShopSetMasterList()) {
        prices.push_back(0);
        for (const AvatarMaster* part : set.avatarMasterList) prices.back() += part->price;
    }
    EXPECT_EQ(prices, (std::vector{63, 61, 69, 55, 48, 50, 61, 63}));
}

}  // namespace
