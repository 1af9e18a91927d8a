/*
 * Lists the mate chances of many records for developers, either of server records by typed id or
 * of the built-in ones. Both ways format their lines with MateChanceLines and show their progress
 * in debugLoadString. The first moves on when a reply arrives, the second once a frame, and the
 * second ends by writing a file.
 */
#include "records/local/kifu_batch_tools.h"

#include "ai/mate/checkmate_filter.h"
#include "app/l10n/localization.h"
#include "platform/file_extensions.h"
#include "platform/log.h"
#include "records/codec/kifu_check.h"
#include "tsume/catalogue/stage_data.h"

namespace {

constexpr char kHeader[] =
    "id, checkmateCount,\tcheckmateDepth, startMoveCount, aiLevel, playTime, moveCount, playerTurn, "
    "playerResult, handTypeCount, \n";

// Gives one line for each mate found, and an empty text for a record without any. The field order
// must match kHeader; the id stands first so that mid(1) can drop it.
QString MateChanceLines(const KifuData& record, bool withId) {
    QString lines;
    for (const auto& mate : CheckmateFilter::Extract(record, false)) {
        const QList fields{mate.gameID,  mate.checkmateCount, mate.checkmateDepth, mate.startMoveCount,
                           mate.aiLevel, mate.playTime,       mate.moveCount,      mate.playerTurn,
                           mate.playerResult, mate.handTypeCount};
        for (const int field : fields.mid(withId ? 0 : 1)) lines += QString::number(field) + ", ";
        lines += '\n';
    }
    return lines;
}

}  // namespace

void KifuBatchTools::LoadDataDebug() {
    SetDebugLoadString("");
    LoadEach(idInputField->Text().remove('\r').remove('\n').split(',', Qt::SkipEmptyParts));
}

// Loads one id and lets its reply start the next, with the remaining ids carried along in the
// handler. Results therefore appear in the typed order, and a failed load ends the chain, since
// LoadFailure does not call back here.
void KifuBatchTools::LoadEach(QStringList ids) {
    if (ids.isEmpty()) return;
    const int next = ids.takeFirst().toInt();
    const auto list = [this, ids](const KifuData& record) {
        SetDebugLoadString(DebugLoadString() + MateChanceLines(record, false));
        LoadEach(ids);
    };
    LoadData(next, WhileAlive(list), WhileAlive([this](int code) { LoadFailure(code); }));
}

void KifuBatchTools::CreateTest() {
    // A second press during a run is ignored, so two listings cannot write the same file.
    if (!listing.IsRunning()) listing = Run(ListBuiltInRecords());
}

Routine KifuBatchTools::ListBuiltInRecords() {
    const std::vector<KifuData> records = StageData::KifuStageData();
    QString text = kHeader;
    int debugCount = 0;
    for (const KifuData& record : records) {
        text += MateChanceLines(record, true);
        if (const std::string fault = KifuCheck::AllPossibleCheck(record.kifu); !fault.empty())
            text += "棋譜に問題あり" + QString::fromStdString(fault) + '\n';
        SetDebugLoadString(text);
        Log::Info(QString::number(++debugCount) + "Count");
        // Waiting a frame after each record lets the screen show the text so far.
        co_await NextFrame();
    }
    const QString path = BM::FileExtensions::BasePath() + "/_DebugObject/LogData.csv";
    const auto file = BM::FileExtensions::CreateFile(path);
    // Success needs an open file, a complete write call and a flush, tested in that order. If one
    // fails, the listing can still be read in debugLoadString.
    const bool written = file && file->write(text.toUtf8() + '\n') >= 0 && file->flush();
    dataText->SetText(written ? path : Localization::GetText("export.failed"));
    if (written) Log::Info("終わった！！");
}

REGISTER_QML_TYPE(KifuBatchTools)
#include "moc_kifu_batch_tools.cpp"
