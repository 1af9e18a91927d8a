/*
 * Fills the records table with one row for each kind of computer opponent and handles the screen's
 * buttons. RecordFigures supplies the merged results, RecordManager makes a RecordNode for each,
 * and the node turns the numbers into cell texts. Deleting the results ends in a reload of the
 * scene, which builds the table anew from what is stored.
 */
#include "records/statistics/record_manager.h"

#include "app/shell/kept.h"
#include "app/shell/scene_changer.h"
#include "app/shell/shogi_singleton.h"
#include "kifu/store/taikyoku_log.h"
#include "records/browser/record_browser.h"

namespace {
constexpr Trilingual kBeginner{"入門", "Beginner", "入门"};
constexpr Trilingual offlineString{"オフラインデータ", "OfflineData", "离线数据"};
constexpr Trilingual onlineString{"オンラインデータ", "OnlineData", "在线数据"};
}  // namespace

void RecordNode::SetInfo(const RecordData& record) {
    // The level is the opponent type plus 1, so level 1 gives 0 and shows as the beginner, while
    // level 4 shows as "3".
    const int opponent = record.level - 1;
    SetCells({opponent == 0 ? kBeginner.Now() : QString::number(opponent), QString::number(record.win),
              QString::number(record.lose), QString::number(record.draw), RecordFigures::RatioText(record)});
    // Draws count here although the ratio leaves them out, so a row with nothing but draws still
    // counts as played.
    SetPlayed(record.win + record.lose + record.draw > 0);
}

void RecordManager::BoardWrite() {
    for (const RecordData& record : RecordFigures::AgainstTheComputer()) {
        // Games between two people have no winner to speak of.
        if (record.level == 0) continue;
        auto* row = Scenes::Instantiate<RecordNode>(rowPrefab, content);
        row->setObjectName("level" + QString::number(record.level - 1));
        row->SetInfo(record);
    }
}

void RecordManager::DeleteLogData() {
    // Stored before the emptied table shows, so that no kill brings the results back.
    const bool stored = Kept::Commit(
        [] {
            // The figures add the game log to what a backup carried over, so both have to be
            // emptied. The loop starts at -1, the type of games between two people, whose level is
            // 0.
            TaikyokuLog::TaikyokuLogDataRefresh();
            for (int opponent = -1; opponent < ShogiSingleton::CpuLevelMax; ++opponent)
                SaveData::TakeoverRecordGameRecord(opponent, "");
        },
        "kept.tryAgain");
    // Without a successful store the scene stays as it is, and the rows keep showing the results.
    if (stored) SceneChanger::SceneChangeStart("Record");
}

void RecordManager::MyPageSceneButton() { SceneChanger::SceneChangeStart("MyPage"); }
void RecordManager::SenkeiRanking() { RecordBrowser::LeaveFor("SenkeiRanking"); }
void RecordManager::OpenOnlineRecordScene() { RecordBrowser::OpenOwnRecords(); }
void RecordManager::TitleButton() { SceneChanger::SceneChangeStart("Title"); }

void RecodeOnOffLineText::Step(float /*frameTime*/) {
    // Checked on each step, so the label and the delete button follow the pager without a signal
    // from it.
    const bool offline = pageController->NowPage() <= offlineMaxPage;
    SetText((offline ? offlineString : onlineString).Now());
    dataDeleteObj->SetActive(offline);
}

REGISTER_QML_TYPE(RecordNode)
REGISTER_QML_TYPE(RecordManager)
REGISTER_QML_TYPE(RecodeOnOffLineText)
#include "moc_record_manager.cpp"
