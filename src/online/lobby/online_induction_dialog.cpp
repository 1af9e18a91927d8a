/*
 * Decides whether a won level earns the one invitation to online play, and carries an acceptance
 * over to the title. Initialize shows the dialog at most until its saved flag is set; YesButton
 * leaves its answer in a static flag, which outlives this scene.
 */
#include "online/lobby/online_induction_dialog.h"

#include "app/l10n/language.h"
#include "app/shell/scene_changer.h"
#include "game/setup/set_up_manager.h"
#include "persistence/storage/save_data.h"
#include "platform/string_extensions.h"

namespace {

constexpr std::array kInvitingLevels{3, 7, 10, 13};
constexpr Trilingual kInvitation{
    "レベル{0}に勝利\nおめでとうございます。\n\n全国対局で自分の力を\n試してみませんか？",
    "Congratulations on winning Level {0}. \n\nLet's try your skills with Online.",
    "恭喜获胜{0}级。\n\n我们来试试你的技能联机对局。"};

}  // namespace

bool OnlineInductionDialog::Initialize(int level, bool win) {
    if (SaveData::OnlineInductionUsedFlg.Get() == 1 || !win ||
        std::ranges::count(kInvitingLevels, level) == 0)
        return false;
    // Tested before the saved flag is set, so a win while online play is closed or the version is
    // too old does not use up the invitation.
    if (SetUpManager::IsOnlineClosed() || SetUpManager::IsVersionTooOld()) return false;
    SetMessage(StringExtensions::Format(kInvitation.Now(), level));
    SaveData::OnlineInductionUsedFlg.Set(1);
    dialog->SetActive(true);
    return true;
}

void OnlineInductionDialog::YesButton() {
    OnlineForceStart = true;
    SceneChanger::SceneChangeStart("Title");
}

REGISTER_QML_TYPE(OnlineInductionDialog)
#include "moc_online_induction_dialog.cpp"
