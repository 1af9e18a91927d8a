#include "records/export/kifu_text.h"

#include <QRegularExpression>

#include "platform/clock.h"
#include "platform/log.h"
#include "records/export/played_record.h"
#include "rules/game_program.h"
#include "rules/kyokumen_util.h"

namespace {

constexpr char kLineEnd[] = "\r\n";

// Titles and names are typed by people, and must not start statements of their own.
QString OneLine(QString text) {
    static const QRegularExpression lineBreak("\\R");
    return text.replace(lineBreak, " ");
}

QString CsaValue(const QString& text) { return OneLine(text).replace(',', ' '); }

std::pair<QString, QString> StartAndEndTime(const KifuData& record) {
    const DateTime end = KifuText::StringToDateTime(record.insertDataTtime);
    return {DateTimeExtensions::ToPattern(end.AddSeconds(-double(record.time))),
            DateTimeExtensions::ToPattern(end)};
}

QString CsaSide(qsizetype ply) { return ply % 2 == 0 ? "+" : "-"; }

QStringList CsaPosition(const Kyokumen& kyokumen) {
    QStringList lines;
    for (int rank = 1; rank <= 9; ++rank) {
        QString line = "P" + QString::number(rank);
        for (int file = 9; file >= 1; --file) {
            const KOMAINF koma = kyokumen.At(KyokumenUtil::ConvertPos(file, rank));
            line += koma == EMPTY ? " * " : CsaSide(OwnerOf(koma)) + KyokumenUtil::CsaName(koma).c_str();
        }
        // The game's files have always kept the closing blank in the last row alone.
        lines << (rank < 9 ? line.trimmed() : line);
    }
    if (const int pawns = kyokumen.Hand[0][FU]) lines << "P+" + QString("00FU").repeated(pawns);
    return lines << "+";
}

QString CsaEnding(const PlayedRecord& game) {
    switch (game.ending) {
        case PlayedRecord::Repetition: return "%SENNICHITE";
        case PlayedRecord::OtherDraw: return "%JISHOGI";
        case PlayedRecord::PerpetualCheck:
            return "%" + CsaSide(std::ssize(game.moves) - 1) + "ILLEGAL_ACTION";
        case PlayedRecord::Resignation: break;
    }
    return "%TORYO";
}

// The format's own names; the handicaps beyond them need a diagram.
constexpr std::array kKifHandicaps{"平手",     "香落ち",   "角落ち",   "飛車落ち", "飛香落ち",
                                   "二枚落ち", "四枚落ち", "六枚落ち", "八枚落ち", "十枚落ち"};
// By PlayedRecord::Ending.
constexpr std::array kKifEndings{"投了", "千日手", "持将棋", "反則勝ち"};

QStringList KifDiagram(Kyokumen kyokumen) {
    kyokumen.Reverse();
    const int pawns = kyokumen.Hand[1][FU];
    const QString frame = "+---------------------------+";
    QStringList lines{
        "上手の持駒：" + (pawns > 0 ? QString("歩") + GameProgram::danStrings.at(pawns) : "なし"),
        "  ９ ８ ７ ６ ５ ４ ３ ２ １", frame};
    for (int rank = 1; rank <= 9; ++rank) {
        QString line = "|";
        for (int file = 9; file >= 1; --file) {
            const KOMAINF koma = kyokumen.At(KyokumenUtil::ConvertPos(file, rank));
            line += OwnerOf(koma) == 1 ? "v" : " ";
            line += koma == EMPTY ? "・" : Kyokumen::komaGameStr[WithOwner(1, WithoutOwner(koma))];
        }
        lines << line + "|" + GameProgram::danStrings[rank];
    }
    return lines << frame << "下手の持駒：なし"
                 << "上手番";
}

QStringList KifSetUp(int teai, const Kyokumen& start, const KifuText::Names& names) {
    const bool named = teai >= 0 && teai < std::ssize(kKifHandicaps);
    QStringList lines{QString("手合割：") + (named ? kKifHandicaps[teai] : "その他")};
    if (!named) lines << KifDiagram(start);
    if (teai == 0) return lines << "先手：" + OneLine(names[0]) << "後手：" + OneLine(names[1]);
    return lines << "下手：" + OneLine(names[1]) << "上手：" + OneLine(names[0]);
}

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
    QStringList lines{"V2.2",
                      "N+" + CsaValue(names[0]),
                      "N-" + CsaValue(names[1]),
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
                      "$RESULT:" + QString::number(record.result),
                      "$INSERTDATATIME:" + CsaValue(record.insertDataTtime)};
    lines << CsaPosition(game.start);
    for (int ply = 0; const Te& te : game.moves) lines << CsaSide(ply++) + te.PrintData().c_str();
    lines << CsaEnding(game);
    return lines.join(kLineEnd) + kLineEnd;
}

QString KifuText::GetKifTextToKifuData(const KifuData& record, const Names& names) {
    const PlayedRecord game(record);
    const auto [startTime, endTime] = StartAndEndTime(record);
    QStringList lines{"開始日時：" + startTime, "終了日時：" + endTime};
    lines << KifSetUp(record.teai, game.start, names) << "手数----指手---------消費時間--";

    int number = 1;
    Pos lastTo;
    for (Te te : game.moves) {
        // In KIF the giver of a handicap sits at the top of the board.
        if (record.teai != 0) te.Reverse();
        const bool promotes = te.KomaAfterMove() != te.koma;
        const std::string origin = te.IsDrop() ? "" : "(" + KyokumenUtil::PosText(te._from) + ")";
        lines << KifLine(number++, te.PrintOnly(std::exchange(lastTo, te._to), promotes) + origin);
    }
    lines << KifLine(number, kKifEndings[game.ending]);
    return lines.join(kLineEnd);
}
