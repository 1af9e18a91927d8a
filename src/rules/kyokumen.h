#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/run_long.h"
#include "rules/move_list.h"
#include "rules/te.h"

// The 81 squares in the order of every scan: dan 1 to 9, and within each suji 1 to 9.
inline constexpr std::array<Pos, 81> kSquares = [] {
    std::array<Pos, 81> squares;
    for (int index = 0; index < 81; ++index) squares[index] = {index / 9 + 1, index % 9 + 1};
    return squares;
}();

// A position: the board and both hands. The side to move (`sengo` or `teban`: 0 the first player, 1 the
// second) is its owner's to keep. A plain value; copy it freely.
class Kyokumen {
public:
    // [dan][suji]; rows and columns 0 and 10 are the border.
    using BoardCells = std::array<std::array<KOMAINF, 11>, 11>;
    // [side][kind without promotion].
    using HandCounts = std::array<std::array<int, 9>, 2>;

    // The handicaps. It is always the first player who gives up the pieces.
    enum TeaiName : std::int32_t {
        TEAI_0_HIRATE,
        TEAI_1_KYOU,
        TEAI_2_KAKU,
        TEAI_3_HISYA,
        TEAI_4_HISYAKYOU,
        TEAI_5_KAKUHISYA,
        TEAI_6_DROP4,
        TEAI_7_DROP6,
        TEAI_8_DROP8,
        TEAI_9_DROP10,
        TEAI_10_DROP19,
        TEAI_11_FUSANBYOU,
    };
    static constexpr int kTeaiCount = 12;

    // Whether the coming game is an ordinary one against the computer; only then does TeaiConfig apply.
    static inline bool isNormalGame = false;
    static inline TeaiName TeaiConfig = TEAI_0_HIRATE;
    static inline const RunLong fresh{isNormalGame, TeaiConfig};
    static void SetTeaiStatus(bool isNormal, TeaiName teaiName);
    // The handicap that InitLayout sets up.
    static TeaiName CurrentTeai() { return isNormalGame ? TeaiConfig : TEAI_0_HIRATE; }

    // The handicaps' names in the interface language. Whoever sets the language loads them.
    static inline std::array<std::string, kTeaiCount> TeaiString;
    static void LoadTeaiString(const std::function<std::string(const std::string& key)>& getText);

    // By piece code: the labels of Print's diagram, and the names in move texts.
    static const std::array<const char*, kKomaCodes> komaStr;
    static const std::array<const char*, kKomaCodes> komaGameStr;

    BoardCells Board;
    HandCounts Hand{};

    // An empty board inside its border.
    Kyokumen();
    // A start position that owes nothing to the settings above. An unknown handicap removes nothing.
    static Kyokumen Start(TeaiName teai = TEAI_0_HIRATE);

    // Sets the board to the start position of CurrentTeai. Hands stay, but for the three-pawn handicap.
    void InitLayout();
    Kyokumen Clone() const { return *this; }
    // Turns the board by 180 degrees and exchanges the sides.
    void Reverse();

    KOMAINF& At(Pos pos) { return Board[pos.dan][pos.suji]; }
    KOMAINF At(Pos pos) const { return Board[pos.dan][pos.suji]; }

    // Makes a move, which it trusts, and returns what stood on the destination. The zero move does nothing.
    KOMAINF Move(int teban, const Te& te);
    // Takes back the last move, given in generated form with `capure` set to what Move returned.
    void Back(int teban, const Te& te);

    // The first cell after `start` that is not empty; (0, 0) when the walk jumps over the border.
    Pos Search(Pos start, Direction dir) const;
    // A king that is missing leaves its argument as it was.
    void GetKingPosi(Pos& kingS, Pos& kingE) const;
    // (0, 0) when that side has no king.
    Pos KingOf(int sengo) const;
    static constexpr KOMAINF HandToBoardKoma(int sengo, KOMAINF koma) { return WithOwner(sengo, koma); }
    int GetKomaCountFromType(int suji, KOMAINF type) const;
    // A text diagram, for diagnostics.
    std::string Print() const;

    // The legal moves. Their order is fixed, since the players break ties by it: pieces in scan order, then
    // drops; in check the king's moves, captures of the checker, then interpositions from the checker's end.
    // A side without a king is never in check.
    MoveList MakeMoves(int sengo) const;
    // Appends them to `teBuf`.
    void MakeMoves(int sengo, MoveList& teBuf) const;
    // Whether there is any; a side without one is mated.
    bool HasLegalMove(int sengo) const;
    // The legal moves that give check, in the same order, with `capure` filled.
    MoveList MakeOute(int sengo) const;

    // The pieces of the side opposing `teban` that attack `myKing`, in scan order, as moves to that square.
    MoveList GetOute(int teban, Pos myKing) const;
    bool InCheck(int sengo) const;

    // Whether `sengo` may drop the kind `koma` there. Checks against its own king are not considered.
    bool InsertJauge(int dan, int suji, KOMAINF koma, int sengo, Pos enemyKingPos) const;
    // Whether a move must promote. It goes by the kind, so it holds for pieces already promoted too.
    static bool ForcePromote(Pos from, Pos to, KOMAINF koma, int sengo);
    // Whether a move on the board may promote.
    static bool PromateJudge(Pos from, Pos to, KOMAINF koma, int sengo);

    // A move read from text, in the form in which it is generated here, with `capure` filled: fit for Back
    // and for comparing. A generated move only gains its `capure`; a malformed one is returned as it is.
    Te Normalize(Te te) const;
    // The normalised move if it is legal for `sengo`. Safe for any move, wherever it comes from.
    std::optional<Te> FindLegalMove(int sengo, const Te& te) const;

    bool operator==(const Kyokumen&) const = default;
};

// Keeps a move made until the end of the scope, and fills in its `capure`.
class ScopedMove {
public:
    ScopedMove(Kyokumen& kyokumen, int sengo, Te& te) : kyokumen(kyokumen), sengo(sengo), te(te) {
        te.capure = kyokumen.Move(sengo, te);
    }
    ~ScopedMove() { kyokumen.Back(sengo, te); }
    ScopedMove(const ScopedMove&) = delete;
    ScopedMove& operator=(const ScopedMove&) = delete;

private:
    Kyokumen& kyokumen;
    int sengo;
    const Te& te;
};
