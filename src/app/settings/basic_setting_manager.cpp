#include "app/settings/basic_setting_manager.h"

#include "app/l10n/localization.h"
#include "app/settings/background_report.h"
#include "app/shell/back_ground_manager.h"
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
        Preferences::Flush();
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

void BasicSettingManager::BackroundToggleChange() { BackGroundManager::Choose(backGroundToggle->Value()); }

void BasicSettingManager::NextButton() {
    ShowPage(Page() + 1);
    if (Page() < pageArray.size()) return;
    BackroundToggleChange();  // the shown background counts as chosen, touched or not
    dialog->SetActive(false);
    BackgroundReport::FirstChoice(SaveData::BGConf.Get());
}

void BasicSettingManager::SkipButton() {
    if (BackgroundIsOpen()) SaveData::BGConf.Set(BackgroundReport::kSkipped);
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
