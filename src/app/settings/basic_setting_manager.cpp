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
    if (freshInstall) {
        SaveData::BegConf1Target.Set(0);
        SaveData::BegConf2MoveArrow.Set(0);
        (void)Preferences::Flush();  // a mark: the next start sets it again
    }
    ShowAids();
    backGroundToggle->SetValue(BackGroundManager::SavedIndex());
    ShowPage(0);
}

void BasicSettingManager::BegConf1Change(int n) {
    SaveData::BegConf1Target.Set(n);
    ShowAids();
}

void BasicSettingManager::BegConf2Change(int n) {
    SaveData::BegConf2MoveArrow.Set(n);
    ShowAids();
}

// The background shows once the device has kept it; otherwise the toggle goes back to the one kept.
void BasicSettingManager::BackroundToggleChange() {
    const int chosen = backGroundToggle->Value();
    if (!Kept::Commit([chosen] { SaveData::BGConf.Set(chosen); }, "kept.tryAgain"))
        return backGroundToggle->SetValue(BackGroundManager::SavedIndex());
    BackGroundManager::Choose(chosen);
}

// The pages end, and their choice is reported, only once the device has kept it with the aids; otherwise they
// stay on the last page, say why, and "Start" can be tapped again.
void BasicSettingManager::NextButton() {
    if (Page() + 1 < pageArray.size()) return ShowPage(Page() + 1);
    // The shown background counts as chosen, touched or not.
    const int chosen = backGroundToggle->Value();
    if (!Kept::Commit([chosen] { SaveData::BGConf.Set(chosen); }, "kept.tryAgain")) return;
    BackGroundManager::Choose(chosen);
    ShowPage(Page() + 1);
    dialog->SetActive(false);
    BackgroundReport::FirstChoice(SaveData::BGConf.Get());
}

void BasicSettingManager::SkipButton() {
    if (!Kept::Commit(
            [] {
                if (BackgroundIsOpen()) SaveData::BGConf.Set(BackgroundReport::kSkipped);
            },
            "kept.tryAgain"))
        return;
    dialog->SetActive(false);
    BackgroundReport::FirstChoice(BackgroundReport::kSkipped);
}

void BasicSettingManager::ShowAids() {
    beginnerTargetButtonArray->SetValue(SaveData::BegConf1Target.Get() == 1 ? 0 : 1);
    beginnerMoveArrowButtonArray->SetValue(SaveData::BegConf2MoveArrow.Get() == 1 ? 0 : 1);
}

void BasicSettingManager::ShowPage(int index) {
    SetPage(index);
    for (int page = 0; page < pageArray.size(); ++page) pageArray[page]->SetActive(page == index);
    skipButton->SetActive(index < pageArray.size() - 1);
}

REGISTER_QML_TYPE(BasicSettingManager)
#include "moc_basic_setting_manager.cpp"
