/*
 * Builds the path under which the picture of a piece is found, from the piece code, and offers it
 * with either set of labels. Both public variants hand their table to SpriteOf, which does the
 * work, and PieceSprite chooses between them each time it is called.
 */
#include "game/board/piece_sprites.h"

#include "app/l10n/language.h"
#include "rules/kyokumen_util.h"

namespace {

// By the first player's piece code.
using Labels = std::array<const char*, ENEMY>;
constexpr Labels kKanji{"",   "歩", "香", "桂", "銀", "金", "角", "飛",
                        "王", "と", "杏", "圭", "全", "",   "馬", "竜"};
constexpr Labels kLetters{"", "P", "L", "N", "S", "G", "B", "R", "K", "+P", "+L", "+N", "+S", "", "+B", "+R"};

// The parts are joined in a fixed order: label, owner, promotion, size. The second player's
// promoted pawn in kanji begins "piece/と/white/promoted", followed by the size that its entry in
// defaultType gives.
QString SpriteOf(KOMAINF koma, const Labels& labels) {
    if (!KyokumenUtil::IsPiece(koma)) return {};
    const KOMAINF kind = PieceRules::defaultType[koma];
    return QString("piece/") + labels[WithoutOwner(koma)] + (OwnerOf(koma) == 1 ? "/white" : "") +
           (KyokumenUtil::IsPromoted(koma) ? "/promoted" : "") +
           (kind <= KY   ? "/small"
            : kind <= KI ? "/medium"
                         : "");
}

}  // namespace

QString komaSprite(KOMAINF koma) { return SpriteOf(koma, kKanji); }

QString enkomaSprite(KOMAINF koma) { return SpriteOf(koma, kLetters); }

QString PieceSprite(KOMAINF koma) {
    return Language::KomaLanguage == 0 ? komaSprite(koma) : enkomaSprite(koma);
}

PieceChange::PieceChange() {
    connect(this, &PieceChange::komaChanged, this, &PieceChange::ShowKoma);
    // The initial piece raises no change signal, so its picture has to be set here.
    ShowKoma();
}

REGISTER_QML_TYPE(PieceChange)
#include "moc_piece_sprites.cpp"
