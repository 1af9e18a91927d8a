/*
 * Runs the first-run dialog from two pieces of state, the page index and the stored background.
 * Initialize shows the pages while that background is kNotChosen. Picks of the aids wait in
 * members, whereas a background pick is stored at once. Next on the last page and Skip both go
 * through Answer, which stores the aids and the background together and closes the dialog.
 */
#include "app/settings/basic_setting_manager.h"

#include "app/l10n/localization.h"
#include "app/settings/background_report.h"
#include "app/shell/back_ground_manager.h"
#include "app/shell/kept.h"
#include "persistence/storage/save_data.h"

namespace {

constexpr int kAidNotChosen = 2;

bool BackgroundIsOpen() { return SaveData::BGConf.Get() == BackgroundReport::kNotChosen; }

}  // namespace

void BasicSettingManager::Initialize() {
    dialog->SetActive(BackgroundIsOpen());
    if (!BackgroundIsOpen()) return;
    const bool freshInstall = SaveData::BegConf1Target.Get() == kAidNotChosen;
    messageText->SetText(Localization::GetText(freshInstall ? "748" : "751"));
    // Clearing the mark makes a later opening of the pages take the other message, and it gives
    // both aids a starting value of off.
    if (freshInstall) {
        SaveData::BegConf1Target.Set(0);
        SaveData::BegConf2MoveArrow.Set(0);
        (void)Preferences::Flush();  // a mark: the next start sets it again
    }
    targetAid = SaveData::BegConf1Target.Get();
    arrowAid = SaveData::BegConf2MoveArrow.Get();
    ShowAids();
    // SavedIndex turns the unchosen -2 into 0, so the first background is preselected.
    backGroundToggle->SetValue(BackGroundManager::SavedIndex());
    ShowPage(0);
}

void BasicSettingManager::BegConf1Change(int n) {
    targetAid = n;
    ShowAids();
}

void BasicSettingManager::BegConf2Change(int n) {
    arrowAid = n;
    ShowAids();
}

// The background shows once the device has kept it; otherwise the toggle goes back to the one kept.
void BasicSettingManager::BackroundToggleChange() {
    const int chosen = backGroundToggle->Value();
    if (!Kept::Commit([chosen] { SaveData::BGConf.Set(chosen); }, "kept.tryAgain"))
        return backGroundToggle->SetValue(BackGroundManager::SavedIndex());
    BackGroundManager::Choose(chosen);
}

bool BasicSettingManager::Answer(int background) {
    const bool kept = Kept::Remember([this, background] {
        SaveData::BegConf1Target.Set(targetAid);
        SaveData::BegConf2MoveArrow.Set(arrowAid);
        SaveData::BGConf.Set(background);
    });
    dialog->SetActive(false);
    return kept;
}

// The shown background counts as chosen, touched or not. It is applied and reported only once kept.
void BasicSettingManager::NextButton() {
    if (Page() + 1 < pageArray.size()) return ShowPage(Page() + 1);
    const int chosen = backGroundToggle->Value();
    // With three pages, Next on page 2 calls ShowPage(3): no index matches, so no page stays
    // active, and 3 < 2 fails, which hides the skip button.
    ShowPage(Page() + 1);
    if (!Answer(chosen)) return;
    BackGroundManager::Choose(chosen);
    BackgroundReport::FirstChoice(SaveData::BGConf.Get());
}

// A background chosen on the pages stays.
void BasicSettingManager::SkipButton() {
    // The toggle may already have stored a background, say 1, which is then written again;
    // kSkipped takes the place of kNotChosen alone.
    if (!Answer(BackgroundIsOpen() ? BackgroundReport::kSkipped : SaveData::BGConf.Get())) return;
    BackgroundReport::FirstChoice(BackgroundReport::kSkipped);
}

void BasicSettingManager::ShowAids() {
    // A value of 1 selects option 0; other values select option 1.
    beginnerTargetButtonArray->SetValue(targetAid == 1 ? 0 : 1);
    beginnerMoveArrowButtonArray->SetValue(arrowAid == 1 ? 0 : 1);
}

void BasicSettingManager::ShowPage(int index) {
    SetPage(index);
    for (int page = 0; page < pageArray.size(); ++page) pageArray[page]->SetActive(page == index);
    skipButton->SetActive(index < pageArray.size() - 1);
}

REGISTER_QML_TYPE(BasicSettingManager)
#include "moc_basic_setting_manager.cpp"
