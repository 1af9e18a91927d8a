#include "records/local/kifu_play_set_up_manager.h"

#include "app/shell/scene_changer.h"
#include "records/browser/record_browser.h"
#include "records/codec/packed_kifu.h"
#include "records/replay/kifu_play.h"

namespace {
constexpr int kMalformed = 1;
}

void KifuPlaySetUpManager::Start() { Kyokumen::SetTeaiStatus(false, Kyokumen::TEAI_0_HIRATE); }

void KifuPlaySetUpManager::LoadData() {
    bool isNumber = false;
    const int typed = idInputField ? idInputField->Text().toInt(&isNumber) : 0;
    if (!isNumber) return;
    LoadData(typed, WhileAlive([this](const KifuData& record) { LoadSuccess(record); }),
             WhileAlive([this](int code) { LoadFailure(code); }));
}

void KifuPlaySetUpManager::LoadData(int recordId, std::function<void(const KifuData&)> success,
                                    BoardGame::ServerSend::OnFailure failure) {
    id = recordId;
    BoardGame::ServerSend::LoadKifuDataFromId(id, std::move(success), std::move(failure));
}

void KifuPlaySetUpManager::LoadSuccess(const KifuData& record) {
    KifuPlay::kifuData.reset();
    if (!PackedKifu::Validate(PackedKifu::KifuToString(record.kifu), record.teai)) return LoadFailure(kMalformed);
    KifuPlay::kifuData = record;
    KifuPlay::id = id;
    Report("ロードに成功したよ", true);
}

void KifuPlaySetUpManager::LoadFailure(int code) {
    Report(code != 0 ? "棋譜の形式が正しくないよ" : "通信エラーまたは該当の棋譜データが無いよ", false);
}

void KifuPlaySetUpManager::Report(const QString& text, bool loaded) {
    if (dataText) dataText->SetText(text);
    SetActiveIfPresent(successButton, loaded);
}

void KifuPlaySetUpManager::KifuPlayGo() {
    if (!KifuPlay::kifuData) return;
    Kyokumen::SetTeaiStatus(true, Kyokumen::TeaiName(KifuPlay::kifuData->teai));
    RecordBrowser::LeaveFor("KifuPlay");
}

void KifuPlaySetUpManager::Title() { SceneChanger::SceneChangeStart("Title"); }

REGISTER_QML_TYPE(KifuPlaySetUpManager)
#include "moc_kifu_play_set_up_manager.cpp"
