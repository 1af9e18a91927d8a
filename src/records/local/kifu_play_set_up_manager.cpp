/*
 * Loads a record from the server by its id and keeps it until the user goes on to replay it. Both
 * the single load and the developers' list of ids pass through LoadData(int, ...), which differs
 * for them in the success handler and shares the failure message. CreateCyecle works without the
 * server: it goes through the built-in records and saves its findings to a file.
 */
#include "records/local/kifu_play_set_up_manager.h"

#include <QFile>

#include "ai/mate/checkmate_filter.h"
#include "app/shell/scene_changer.h"
#include "kifu/codec/kifu_check.h"
#include "platform/file_extensions.h"
#include "platform/log.h"
#include "records/browser/record_browser.h"
#include "tsume/catalogue/stage_data.h"

namespace {

constexpr const char* kLogHeader =
    "id, checkmateCount,\tcheckmateDepth, startMoveCount, aiLevel, playTime, moveCount, playerTurn, "
    "playerResult, handTypeCount, \n";

// Puts all mates of a record on one line and leaves the line end to the caller. Two mates with ids
// give twenty values in a row, in the order of kLogHeader.
QString Findings(const KifuData& record, bool withId) {
    QString line;
    for (const CheckmateFilter::CheckmateInfo& info : CheckmateFilter::Extract(record, false)) {
        if (withId) line += QString::number(info.gameID) + ", ";
        for (const int value :
             {info.checkmateCount, info.checkmateDepth, info.startMoveCount, info.aiLevel, info.playTime,
              info.moveCount, info.playerTurn, info.playerResult, info.handTypeCount}) {
            line += QString::number(value) + ", ";
        }
    }
    return line;
}

}  // namespace

// The handicap status is shared by the whole program, so one set by an earlier KifuPlayGo is put
// back to an even game here.
void KifuPlaySetUpManager::Start() { Kyokumen::SetTeaiStatus(false, Kyokumen::TEAI_0_HIRATE); }

void KifuPlaySetUpManager::ShowLoaded() {
    if (dataText) dataText->SetText("ロードに成功したよ");
    if (successButton) successButton->SetActive(true);
}

void KifuPlaySetUpManager::LoadSuccess(const KifuData& data) {
    replayData = data;
    replayId = id;
    ShowLoaded();
}

// Any code but 0 is reported as a malformed record, and 0 as a failed connection or an unknown id.
// A record loaded earlier stays in replayData; just the button is hidden.
void KifuPlaySetUpManager::LoadFailure(int result) {
    if (dataText) {
        dataText->SetText(result != 0 ? "棋譜の形式が正しくないよ"
                                      : "通信エラーまたは該当の棋譜データが無いよ");
    }
    if (successButton) successButton->SetActive(false);
}

// Does nothing until a record has been loaded. The handicap is taken from that record before the
// scene is left.
void KifuPlaySetUpManager::KifuPlayGo() {
    if (!replayData) return;
    Kyokumen::SetTeaiStatus(true, Kyokumen::TeaiName(replayData->teai));
    RecordBrowser::LeaveFor("KifuPlay");
}

void KifuPlaySetUpManager::Title() { SceneChanger::SceneChangeStart("Title"); }

void KifuPlaySetUpManager::LoadData() {
    bool isNumber = false;
    // isNumber stays false when the scene has no input field or the text is not wholly a number,
    // such as "12a", and then nothing is requested.
    const int value = idInputField ? idInputField->Text().toInt(&isNumber) : 0;
    if (isNumber) LoadData(value, [this](const KifuData& data) { LoadSuccess(data); });
}

void KifuPlaySetUpManager::LoadData(int value, const OnLoaded& success) {
    // Noted before the request goes out, because LoadSuccess copies it into replayId.
    id = value;
    BoardGame::ServerSend::LoadKifuDataFromId(value, OnLoaded(WhileAlive(success)),
                                              WhileAlive([this](int code) { LoadFailure(code); }));
}

void KifuPlaySetUpManager::LoadDataDebug() {
    debugInt.clear();
    debugCount = 0;
    debugLoadString.clear();
    if (!idInputField) return;
    idInputField->SetText(idInputField->Text().remove("\r\n"));
    for (const QString& piece : idInputField->Text().split(dataSplit, Qt::SkipEmptyParts)) {
        bool isNumber = false;
        debugInt.append(piece.toInt(&isNumber));
        // One bad piece cancels the whole list before anything is requested: "12,x,14", split at
        // commas, loads nothing.
        if (!isNumber) return Log::Error("Not a record id: " + piece);
    }
    LoadNextOfList();
}

// debugCount is the index of the next id to load; the list is done when it reaches the size.
void KifuPlaySetUpManager::LoadNextOfList() {
    if (debugCount >= debugInt.size()) return;
    LoadData(debugInt[debugCount], [this](const KifuData& data) { LoadSuccessDebug(data); });
}

void KifuPlaySetUpManager::LoadSuccessDebug(const KifuData& data) {
    debugLoadString += Findings(data, false) + '\n';
    // Must be raised before the next load, or the same id would be requested again. A load that
    // fails does not come through here, so the list stops at it.
    ++debugCount;
    ShowLoaded();
    LoadNextOfList();
}

// Handles one record per frame so that the program keeps running meanwhile. The text is saved
// once, after the last record.
Routine KifuPlaySetUpManager::CreateCyecle() {
    const std::vector<KifuData> records = StageData::KifuStageData();
    QString text = kLogHeader;
    int done = 0;
    for (const KifuData& record : records) {
        text += Findings(record, true);
        const std::string fault = KifuCheck::AllPossibleCheck(record.kifu);
        if (!fault.empty()) text += "棋譜に問題あり" + QString::fromStdString(fault);
        text += '\n';
        Log::Info(QString::number(++done) + "Count");
        co_await NextFrame();
    }
    TextSave(text);
    Log::Info("終わった！！");
}

QString KifuPlaySetUpManager::LogPath() {
    return BM::FileExtensions::BasePath() + "/_DebugObject/LogData.csv";
}

// Throws when the file cannot be written, so CreateCyecle logs its closing message after a
// successful save only.
void KifuPlaySetUpManager::TextSave(const QString& txt) {
    if (!BM::FileExtensions::WriteWholeFile(LogPath(), (txt + '\n').toUtf8())) {
        throw std::runtime_error("cannot write " + LogPath().toStdString());
    }
}

REGISTER_QML_TYPE(KifuPlaySetUpManager)
#include "moc_kifu_play_set_up_manager.cpp"
