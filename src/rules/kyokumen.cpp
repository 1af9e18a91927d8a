/*
 * Sets up positions, makes and takes back moves on them, and brings moves from outside into the
 * generated form. Move and Back are a pair: Back relies on the captured piece that Move returned
 * and on the piece as it was before promotion. The border of OUT_BD cells lets walks along a line
 * stop without leaving the array. Hands are indexed by the unpromoted kind, which
 * PieceRules::defaultType supplies.
 */
#include "rules/kyokumen.h"

#include <algorithm>

#include "rules/kyokumen_util.h"

namespace {

constexpr int kFirstTeaiTextKey = 652;
constexpr int kHandicapPawns = 3;

// Whether the handicap takes away the first player's piece that starts on `pos`.
bool IsGivenUp(Kyokumen::TeaiName teai, Pos pos, KOMAINF koma) {
    using enum Kyokumen::TeaiName;
    const bool leftLance = pos == Pos(1, 1);
    switch (teai) {
        case TEAI_1_KYOU: return leftLance;
        case TEAI_2_KAKU: return koma == KA;
        case TEAI_3_HISYA: return koma == HI;
        case TEAI_4_HISYAKYOU: return koma == HI || leftLance;
        case TEAI_5_KAKUHISYA: return koma == HI || koma == KA;
        // From here each handicap adds one kind to the one before: TEAI_8_DROP8 takes the silvers,
        // then through the calls the knights, lances, rook and bishop.
        case TEAI_6_DROP4: return koma == KY || IsGivenUp(TEAI_5_KAKUHISYA, pos, koma);
        case TEAI_7_DROP6: return koma == KE || IsGivenUp(TEAI_6_DROP4, pos, koma);
        case TEAI_8_DROP8: return koma == GI || IsGivenUp(TEAI_7_DROP6, pos, koma);
        case TEAI_9_DROP10: return koma == KI || IsGivenUp(TEAI_8_DROP8, pos, koma);
        case TEAI_10_DROP19:
        case TEAI_11_FUSANBYOU: return koma != OU;
        default: return false;
    }
}

void SetUp(Kyokumen& kyokumen, Kyokumen::TeaiName teai) {
    constexpr std::array kBackRank{KY, KE, GI, KI, OU, KI, GI, KE, KY};
    // Clears the old pieces and restores the border; the hands are left alone.
    kyokumen.Board = Kyokumen().Board;
    const auto place = [&](Pos pos, KOMAINF koma) {
        // Only the first player's piece can be withheld. Its counterpart is placed on the opposite
        // square in either case, so one call serves both sides.
        if (!IsGivenUp(teai, pos, koma)) kyokumen.At(pos) = koma;
        kyokumen.At(KyokumenUtil::ReversePos(pos)) = WithOwner(1, koma);
    };
    for (int suji = 1; suji <= 9; ++suji) {
        place({1, suji}, kBackRank[suji - 1]);
        place({3, suji}, FU);
    }
    place({2, 2}, KA);
    place({2, 8}, HI);
    if (teai == Kyokumen::TEAI_11_FUSANBYOU) kyokumen.Hand[0][FU] = kHandicapPawns;
}

bool IsCapture(KOMAINF captured) { return captured != EMPTY && captured != OUT_BD; }

std::string HandText(const std::array<int, 9>& hand, int sengo) {
    std::string text;
    for (KOMAINF kind : kHandKinds) {
        // One piece shows as its label alone, three as the label followed by 3; kinds not held are
        // left out.
        if (hand[kind] >= 1) text += Kyokumen::komaStr[WithOwner(sengo, kind)];
        if (hand[kind] > 1) text += std::to_string(hand[kind]);
    }
    return text;
}

}  // namespace

// clang-format off
constinit const std::array<const char*, kKomaCodes> Kyokumen::komaStr{
    "  　", "u歩", "u香", "u桂", "u銀", "u金", "u角", "u飛", "u王", "uと", "u杏", "u圭", "u全", "u金", "u馬", "u竜",
    "  　", "v歩", "v香", "v桂", "v銀", "v金", "v角", "v飛", "v玉", "vと", "v杏", "v圭", "v全", "v金", "v馬", "v竜"};

constinit const std::array<const char*, kKomaCodes> Kyokumen::komaGameStr{
    "  　", "歩", "香", "桂", "銀", "金", "角", "飛", "王", "と", "杏", "圭", "全", "金", "馬", "竜",
    "  　", "歩", "香", "桂", "銀", "金", "角", "飛", "玉", "と", "杏", "圭", "全", "金", "馬", "竜"};
// clang-format on

void Kyokumen::SetTeaiStatus(bool isNormal, TeaiName teaiName) {
    isNormalGame = isNormal;
    TeaiConfig = teaiName;
}

void Kyokumen::LoadTeaiString(const std::function<std::string(const std::string&)>& getText) {
    for (int teai = 0; teai < kTeaiCount; ++teai) {
        // The keys are consecutive in the order of TeaiName: 652 for TEAI_0_HIRATE up to 663 for
        // TEAI_11_FUSANBYOU.
        TeaiString[teai] = getText(std::to_string(kFirstTeaiTextKey + teai));
    }
}

Kyokumen::Kyokumen() {
    for (auto& row : Board) row.fill(OUT_BD);
    for (Pos pos : kSquares) At(pos) = EMPTY;
}

Kyokumen Kyokumen::Start(TeaiName teai) {
    Kyokumen kyokumen;
    SetUp(kyokumen, teai);
    return kyokumen;
}

void Kyokumen::InitLayout() { SetUp(*this, CurrentTeai()); }

void Kyokumen::Reverse() {
    // Squares are overwritten during the loop, so the old ones must be read from a copy.
    const Kyokumen before = *this;
    for (Pos pos : kSquares) At(pos) = KyokumenUtil::SwitchOwner(before.At(KyokumenUtil::ReversePos(pos)));
    std::swap(Hand[0], Hand[1]);
}

KOMAINF Kyokumen::Move(int teban, const Te& te) {
    if (te.IsZero()) return EMPTY;
    // Must be read before the destination is overwritten.
    const KOMAINF captured = At(te._to);
    if (te.IsDrop()) {
        --Hand[teban][PieceRules::defaultType[te.koma]];
    } else {
        At(te._from) = EMPTY;
    }
    At(te._to) = te.KomaAfterMove();
    // A captured piece goes to hand unpromoted: ETO, code 25, adds one to FU. A king would count
    // under index 8, the last one that the hand array has.
    if (IsCapture(captured)) ++Hand[teban][PieceRules::defaultType[captured]];
    return captured;
}

void Kyokumen::Back(int teban, const Te& te) {
    if (te.IsZero()) return;
    if (te.IsDrop()) {
        ++Hand[teban][PieceRules::defaultType[te.koma]];
    } else {
        // te.koma is the piece before the move, so a promotion is undone without further work.
        At(te._from) = te.koma;
        if (IsCapture(te.capure)) --Hand[teban][PieceRules::defaultType[te.capure]];
    }
    At(te._to) = te.capure;
}

Pos Kyokumen::Search(Pos start, Direction dir) const {
    Pos pos = start + dir;
    while (pos.OnBoard() && At(pos) == EMPTY) pos = pos + dir;
    // Single steps stop on the border, which is in the array. A knight's jump can pass it: from
    // dan 1, {-2, -1} gives dan -1, and At would read outside.
    const bool inArray = pos.dan >= 0 && pos.dan <= 10 && pos.suji >= 0 && pos.suji <= 10;
    return inArray ? pos : Pos();
}

void Kyokumen::GetKingPosi(Pos& kingS, Pos& kingE) const {
    if (const Pos king = KingOf(0); king.OnBoard()) kingS = king;
    if (const Pos king = KingOf(1); king.OnBoard()) kingE = king;
}

Pos Kyokumen::KingOf(int sengo) const {
    // Of several kings the last in scan order counts.
    const KOMAINF king = WithOwner(sengo, OU);
    for (int dan = 9; dan >= 1; --dan) {
        for (int suji = 9; suji >= 1; --suji) {
            if (Board[dan][suji] == king) return {dan, suji};
        }
    }
    return {};
}

int Kyokumen::GetKomaCountFromType(int suji, KOMAINF type) const {
    int count = 0;
    // Compares the full code, so counting FU leaves out TO and the other side's EFU.
    for (int dan = 1; dan <= 9; ++dan) count += Board[dan][suji] == type;
    return count;
}

std::string Kyokumen::Print() const {
    std::string text = "先手 持ち駒 " + HandText(Hand[0], 0) + "\n";
    for (int dan = 1; dan <= 9; ++dan) {
        // Runs from 9 down, which puts suji 1 at the right edge of the diagram.
        for (int suji = 9; suji >= 1; --suji) text += komaStr[Board[dan][suji]];
        text += '\n';
    }
    return text + "後手 持ち駒 " + HandText(Hand[1], 1);
}

Te Kyokumen::Normalize(Te te) const {
    // Comes first because the squares of a malformed move may not be fit for indexing the board.
    if (!te.IsWellFormed()) return te;
    te.capure = At(te._to);
    if (te.IsDrop() || !KyokumenUtil::IsPromoted(te.koma)) return te;
    if (KyokumenUtil::IsPromoted(At(te._from))) {
        // The piece was promoted before this move, so its code stays and the flag follows the rule
        // for its kind.
        te.promote = ForcePromote(te._from, te._to, te.koma, OwnerOf(te.koma));
    } else {
        // The text named the piece as it is after promoting: TO moving from a square that holds FU
        // becomes FU with promote set.
        te.koma = KOMAINF(te.koma - PROMOTED);
        te.promote = true;
    }
    return te;
}

std::optional<Te> Kyokumen::FindLegalMove(int sengo, const Te& te) const {
    const Te normal = Normalize(te);
    // Legality rests on membership in the generated list alone; the move handed back is the
    // normalised one, not the caller's.
    return MakeMoves(sengo).contains(normal) ? std::optional(normal) : std::nullopt;
}
