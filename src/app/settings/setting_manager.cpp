#include "app/settings/setting_manager.h"

#include "app/settings/background_report.h"
#include "app/settings/setting_events.h"
#include "app/shell/back_ground_manager.h"
#include "app/shell/scene_changer.h"
#include "app/shell/shogi_singleton.h"
#include "app/shell/sound_manager.h"
#include "platform/log.h"
#include "platform/string_extensions.h"

using StringExtensions::Format;

namespace {

void Show(ToggleView* toggle, const Preference<bool>& setting) {
    if (toggle) toggle->SetIsOn(setting.Get());
}

void Show(ChoiceView* choice, const BoundedPreference& setting) {
    if (choice) choice->SetValue(setting.Get());
}

void Show(DropdownView* levels, const BoundedPreference& setting) {
    if (!levels) return;
    levels->SetOptions(ShogiSingleton::PlayerStrings());
    levels->SetValue(setting.Get());
}

}  // namespace

void SettingManager::Start() {
    ShowLevels();
    ShowGameSettings();
    noticeDivine ? ShowScreenSettings() : Log::Info("追加設定の参照なし");
}

void SettingManager::ShowLevels() {
    Show(hintAILevelDd, GameSetting::hintAILevel);
    Show(kentouAILevelDd, GameSetting::kentouAILevel);
    Show(kaisetsuAILevelDd, GameSetting::kaisetsuAILevel);
}

void SettingManager::ShowGameSettings() {
    Show(soundKomaTg, GameSetting::soundKoma);
    Show(soundBGMTg, GameSetting::soundBGM);
    Show(movesMarkTg, GameSetting::movesMark);
    Show(notSleepTg, GameSetting::notSleep);
    Show(outeLinePrintTg, GameSetting::outeLinePrint);
    Show(situationGageTg, GameSetting::situationGauge);
    Show(goAbleMark, GameSetting::goAbleMark);
    Show(moveSpeedToggles, GameSetting::moveSpeed);
    if (goAbleMarkCover) goAbleMarkCover->SetActive(!GameSetting::movesMark.Get());
}

void SettingManager::ShowScreenSettings() {
    Show(noticeDivine, SaveData::NoticeDivine.AsSwitch());
    Show(noticeReturn, SaveData::NoticeReturn.AsSwitch());
    toggleLocalizeArray->SetValue(Language::NowLanguage);
    // English and Chinese labels are both drawn in letters.
    komaToggleLocalizeArray->SetValue(Language::KomaLanguage == 0 ? 0 : 1);
    dailyTsumeToggle->SetValue(std::max(SaveData::DailyTsumeSetting.Get(), 0));
    Show(beginnerTarget, SaveData::BegConf1Target.AsSwitch());
    Show(beginnerMoveArrow, SaveData::BegConf2MoveArrow.AsSwitch());
    if (std::exchange(BeginnerInitializeFlg, false)) scrollRect->SetVerticalNormalizedPosition(0);
    backGroundToggle->SetValue(BackGroundManager::SavedIndex());
    bgKeep = SaveData::BGConf.Get();
}

void SettingManager::HintAILevelChenge() { GameSetting::hintAILevel.Set(hintAILevelDd->Value()); }
void SettingManager::KentouAILevelChenge() { GameSetting::kentouAILevel.Set(kentouAILevelDd->Value()); }
void SettingManager::KaisetsuAILevelChenge() { GameSetting::kaisetsuAILevel.Set(kaisetsuAILevelDd->Value()); }

void SettingManager::SoundKomaChenge() {
    GameSetting::soundKoma.Set(soundKomaTg->IsOn());
    if (SoundManager::instance) SoundManager::instance->SettingChengeSE(GameSetting::soundKoma.Get());
}

void SettingManager::SoundBGMChenge() {
    GameSetting::soundBGM.Set(soundBGMTg->IsOn());
    if (SoundManager::instance) SoundManager::instance->SettingChengeBGM(GameSetting::soundBGM.Get());
}

void SettingManager::MovesMarkChenge() {
    GameSetting::movesMark.Set(movesMarkTg->IsOn());
    ShowGameSettings();
}

void SettingManager::GoAbleMarkChenge() {
    Log::Info(Format("GoAbleMarkChenge Change : i = {0} goAbleMark = {1}", goAbleMark->Value(),
                     GameSetting::goAbleMark.Get()));
    GameSetting::goAbleMark.Set(goAbleMark->Value());
}

void SettingManager::MoveSpeedChenge() {
    Log::Info(
        Format("Change : i = {0} moveSpeed = {1}", moveSpeedToggles->Value(), GameSetting::moveSpeed.Get()));
    GameSetting::moveSpeed.Set(moveSpeedToggles->Value());
}

void SettingManager::NotSleepChenge() {
    GameSetting::notSleep.Set(notSleepTg->IsOn());
    ShogiSingleton::SleepSetting(GameSetting::notSleep.Get());
}

void SettingManager::OutePrintLineChenge() {
    GameSetting::outeLinePrint.Set(outeLinePrintTg->IsOn());
    emit SettingEvents::Instance().outeLineChanged();
}

void SettingManager::SituationGageChenge() {
    GameSetting::situationGauge.Set(situationGageTg->IsOn());
    emit SettingEvents::Instance().situationGaugeChanged();
}

void SettingManager::NoticeDivineChange() { SaveData::NoticeDivine.Set(noticeDivine->IsOn()); }
void SettingManager::NoticeReturnChange() { SaveData::NoticeReturn.Set(noticeReturn->IsOn()); }

void SettingManager::LocalizeToggleChange() {
    SaveData::LanguageKey.Set(toggleLocalizeArray->Value());
    Preferences::Flush();
    Language::SetLanguage();
    ShowLevels();
}

void SettingManager::KomaLocalizeToggleChange() {
    SaveData::KomaLanguageKey.Set(komaToggleLocalizeArray->Value());
    Preferences::Flush();
    Language::SetKomaLanguage();
}

void SettingManager::DailyTsumeToggleChange() { SaveData::DailyTsumeSetting.Set(dailyTsumeToggle->Value()); }
void SettingManager::BegConf1Change() { SaveData::BegConf1Target.Set(beginnerTarget->IsOn()); }
void SettingManager::BegConf2Change() { SaveData::BegConf2MoveArrow.Set(beginnerMoveArrow->IsOn()); }

void SettingManager::BackroundToggleChange() {
    BackGroundManager::Choose(backGroundToggle->Value());
    sendFlg |= bgKeep >= BackgroundReport::kSkipped && bgKeep != backGroundToggle->Value();
}

void SettingManager::ReturnTitle() {
    Title();
    if (std::exchange(sendFlg, false)) BackgroundReport::Changed(SaveData::BGConf.Get());
}

void SettingManager::Title() { SceneChanger::SceneChangeStart("Title"); }

void SettingManager::NormalTaikyoku() {
    Kyokumen::SetTeaiStatus(true, GameSetting::SavedTeai());
    SceneChanger::SceneChangeStart("NormalTikyokuSetup");
}

REGISTER_QML_TYPE(SettingManager)
#include "moc_setting_manager.cpp"
