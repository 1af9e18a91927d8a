/*
 * Turns one record into CSA or KIF text. Both writers first play the record through as a
 * PlayedRecord, which supplies the start position, the seating, the moves and the ending that the
 * stored record does not state. They then gather lines in the order the format wants, set-up
 * before moves and ending last, and join them at the end. Nothing is kept between calls.
 */
#include "records/export/kifu_text.h"

#include <QRegularExpression>

#include "persistence/storage/stored_ranges.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/string_extensions.h"
#include "records/export/played_record.h"
#include "rules/game_program.h"
#include "rules/kyokumen_util.h"

namespace {

constexpr char kLineEnd[] = "\r\n";

// Titles and names are typed by people, and must not start statements of their own; no control character
// goes into a file that other programs read.
using StringExtensions::OneLine;

// The comma is CSA's separator between statements on one line, so a title "a,b" is written as "a
// b".
QString CsaValue(const QString& text) { return OneLine(text).replace(',', ' '); }

// A result that is none is written as none.
QString ResultText(int result) {
    const std::optional<int> shown = SaveData::ResultShown(result);
    return shown ? QString::number(*shown) : QString();
}

// The stored time is the end of the game, and the start is found by going back by the play time:
// 90 seconds put it a minute and a half earlier. The text is parsed once for both, because
// unreadable text yields the present time, which would differ between two calls.
std::pair<QString, QString> StartAndEndTime(const KifuData& record) {
    const DateTime end = KifuText::StringToDateTime(record.insertDataTtime);
    // A negative play time from the server is none, as the record's detail shows it.
    return {DateTimeExtensions::ToPattern(end.AddSeconds(-double(std::max(record.time, 0)))),
            DateTimeExtensions::ToPattern(end)};
}

QString CsaSide(int side) { return side == 0 ? "+" : "-"; }

// Ranks run from the top and files from 9 down to 1, as Black sees the board. An empty square
// takes three characters like a piece such as "+FU", which keeps the columns aligned.
QStringList CsaPosition(const PlayedRecord& game) {
    QStringList lines;
    for (int rank = 1; rank <= 9; ++rank) {
        QString line = "P" + QString::number(rank);
        for (int file = 9; file >= 1; --file) {
            const KOMAINF koma = game.start.At(KyokumenUtil::ConvertPos(file, rank));
            line += koma == EMPTY ? " * " : CsaSide(OwnerOf(koma)) + KyokumenUtil::CsaName(koma).c_str();
        }
        lines << line;
    }
    // A hand with three pawns gives "P+00FU00FU00FU"; a hand without pawns gets no line.
    for (int side : {0, 1}) {
        if (const int pawns = game.start.Hand[side][FU])
            lines << "P" + CsaSide(side) + QString("00FU").repeated(pawns);
    }
    // The closing line is a bare sign that names the side to move first, "-" in a handicap game.
    return lines << CsaSide(game.firstSide);
}

// The side that moved last did what ends the game, or its opponent is to move and has lost.
QString CsaEnding(const PlayedRecord& game) {
    // With no moves the index is -1, but the value is used for perpetual check alone, which needs
    // a position that has come up four times. The sign names the offender: it is the last mover
    // who kept giving check.
    const int lastMover = game.SideOf(std::ssize(game.moves) - 1);
    switch (game.ending) {
        case PlayedRecord::Mate: return "%TSUMI";
        case PlayedRecord::Repetition: return "%SENNICHITE";
        case PlayedRecord::MoveLimit: return "%JISHOGI";
        case PlayedRecord::PerpetualCheck: return "%" + CsaSide(lastMover) + "ILLEGAL_ACTION";
        case PlayedRecord::Resignation: break;
    }
    return "%TORYO";
}

// The format's own names; the handicaps beyond them need a diagram.
constexpr std::array kKifHandicaps{"平手",     "香落ち",   "角落ち",   "飛車落ち", "飛香落ち",
                                   "二枚落ち", "四枚落ち", "六枚落ち", "八枚落ち", "十枚落ち"};
// By PlayedRecord::Ending, as the side to move after the last move declares it; after perpetual check that
// side wins by its opponent's foul.
constexpr std::array kKifEndings{"投了", "詰み", "千日手", "持将棋", "反則勝ち"};

QString KifHand(const std::array<int, 9>& hand) {
    const int pawns = hand[FU];
    return pawns > 0 ? QString("歩") + GameProgram::danStrings.at(pawns) : "なし";
}

// Relies on PlayedRecord having turned the start position round already, so that the giver's
// pieces belong to side 1 and stand at the top.
QStringList KifDiagram(const PlayedRecord& game) {
    const QString frame = "+---------------------------+";
    QStringList lines{"上手の持駒：" + KifHand(game.start.Hand[1]), "  ９ ８ ７ ６ ５ ４ ３ ２ １", frame};
    for (int rank = 1; rank <= 9; ++rank) {
        QString line = "|";
        for (int file = 9; file >= 1; --file) {
            const KOMAINF koma = game.start.At(KyokumenUtil::ConvertPos(file, rank));
            line += OwnerOf(koma) == 1 ? "v" : " ";
            // The piece is looked up as side 1's whoever owns it, so the "v" or space before it is
            // what tells the sides apart.
            line += koma == EMPTY ? "・" : Kyokumen::komaGameStr[WithOwner(1, WithoutOwner(koma))];
        }
        lines << line + "|" + GameProgram::danStrings[rank];
    }
    // The giver can be named as the side to move without a test, because KifSetUp asks for a
    // diagram in handicap games only.
    return lines << frame << "下手の持駒：" + KifHand(game.start.Hand[0]) << "上手番";
}

QStringList KifSetUp(int teai, const PlayedRecord& game, const KifuText::Names& names) {
    if (!game.IsHandicap())
        return {"手合割：平手", "先手：" + OneLine(names[0]), "後手：" + OneLine(names[1])};
    // The table is indexed by teai, so its order must follow that numbering: 5 gives "二枚落ち", while
    // 10 is past the end and gives "その他" with a diagram. Index 0 is the even game, which has
    // returned above.
    const bool named = teai >= 1 && teai < std::ssize(kKifHandicaps);
    QStringList lines{QString("手合割：") + (named ? kKifHandicaps[teai] : "その他")};
    if (!named) lines << KifDiagram(game);
    return lines << "下手：" + OneLine(names[1]) << "上手：" + OneLine(names[0]);
}

// The number is padded to four places and the times are constant zeros: 1 and "投了" give "   1 投了
// (00:00/00:00:00)".
QString KifLine(int number, const std::string& text) {
    return QString("%1 %2 (00:00/00:00:00)").arg(number, 4).arg(QString::fromStdString(text));
}

}  // namespace

DateTime KifuText::StringToDateTime(const QString& text) {
    const auto time = DateTime::TryParse(text);
    if (!time) Log::Info("Error StringToDateTime: " + text);
    return time.value_or(Clock::Now());
}

QString KifuText::GetCsaTextToKifuData(const KifuData& record, const Names& names) {
    const PlayedRecord game(record);
    const auto [startTime, endTime] = StartAndEndTime(record);
    // The first player of a handicap game is its giver, who sits as "-".
    const QString& black = names[game.IsHandicap() ? 1 : 0];
    const QString& white = names[game.IsHandicap() ? 0 : 1];
    // The keys from $TITLE on carry the record's own fields and are not among those that CSA
    // itself defines. A result that is none leaves $RESULT: with nothing after it.
    QStringList lines{"V2.2",
                      "N+" + CsaValue(black),
                      "N-" + CsaValue(white),
                      "$EVENT:",
                      "$SITE:",
                      "$START_TIME:" + startTime,
                      "$END_TIME:" + endTime,
                      "$TIME_LIMIT:99:00+00",
                      "$OPENING:",
                      "$TITLE:" + CsaValue(record.title),
                      "$LEVEL:" + QString::number(record.level),
                      "$ORDER:" + QString::number(record.order),
                      "$TESUU:" + QString::number(record.count),
                      "$RESULT:" + ResultText(record.result),
                      "$INSERTDATATIME:" + CsaValue(record.insertDataTtime)};
    lines << CsaPosition(game);
    // The sign is put in front here from the ply, so the first move of a handicap game is written
    // with "-".
    for (int ply = 0; const Te& te : game.moves)
        lines << CsaSide(game.SideOf(ply++)) + te.PrintData().c_str();
    lines << CsaEnding(game);
    // join() puts line ends between the lines; the added one closes the last line.
    return lines.join(kLineEnd) + kLineEnd;
}

QString KifuText::GetKifTextToKifuData(const KifuData& record, const Names& names) {
    const PlayedRecord game(record);
    const auto [startTime, endTime] = StartAndEndTime(record);
    QStringList lines{"開始日時：" + startTime, "終了日時：" + endTime};
    lines << KifSetUp(record.teai, game, names) << "手数----指手---------消費時間--";

    // The destination of the move before, handed to PrintOnly so that it can tell a move to the
    // same square. The exchange below passes the old value and stores the new one in one step.
    Pos lastTo;
    for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
        const Te& te = game.moves[ply];
        // A Te names the piece before the move, so a difference afterwards means that it promoted
        // on this move. A piece that was promoted earlier compares equal and is not marked again.
        const bool promotes = te.KomaAfterMove() != te.koma;
        const std::string origin = te.IsDrop() ? "" : "(" + KyokumenUtil::PosText(te._from) + ")";
        lines << KifLine(int(ply) + 1, te.PrintOnly(std::exchange(lastTo, te._to), promotes) + origin);
    }
    // The ending takes the number after the last move, 88 after 87 moves. The table is indexed by
    // the enum, so the two must keep the same order.
    lines << KifLine(int(game.moves.size()) + 1, kKifEndings[game.ending]);
    return lines.join(kLineEnd) + kLineEnd;
}
