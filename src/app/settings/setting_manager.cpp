/*
 * Connects setting controls with stored preferences in both directions. Start copies the stored
 * values into the controls that the scene has; after that each change handler passes its control's
 * value to Keep, and an effect follows only when Keep returns true. A failed Keep redraws the
 * controls from storage, so that the two agree again. A present noticeDivine marks the full
 * settings screen, and the code behind that test uses several other controls without null checks.
 * A changed background is noted in sendFlg and reported on the way to the title.
 */
#include "app/settings/setting_manager.h"

#include "app/settings/background_report.h"
#include "app/settings/setting_events.h"
#include "app/shell/back_ground_manager.h"
#include "app/shell/kept.h"
#include "app/shell/scene_changer.h"
#include "app/shell/shogi_singleton.h"
#include "app/shell/sound_manager.h"
#include "platform/log.h"
#include "platform/string_extensions.h"

using StringExtensions::Format;

namespace {

// The Show overloads skip an absent control, so the small panel can share this code.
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
    if (!noticeDivine) return Log::Info("追加設定の参照なし");
    ShowScreenSettings();
    // The flag is static and outlives the screen, so it is cleared as it is read; otherwise later
    // openings would also start at the end.
    if (std::exchange(BeginnerInitializeFlg, false)) scrollRect->SetVerticalNormalizedPosition(0);
    // The small panel returns before this line and leaves bgKeep empty, which compares as less
    // than any number in BackroundToggleChange.
    bgKeep = SaveData::BGConf.Get();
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
    // The cover is active while movesMark is off, which is why MovesMarkChenge shows these
    // settings again.
    if (goAbleMarkCover) goAbleMarkCover->SetActive(!GameSetting::movesMark.Get());
}

void SettingManager::ShowScreenSettings() {
    Show(noticeDivine, SaveData::NoticeDivine.AsSwitch());
    Show(noticeReturn, SaveData::NoticeReturn.AsSwitch());
    toggleLocalizeArray->SetValue(Language::NowLanguage);
    // English and Chinese labels are both drawn in letters.
    komaToggleLocalizeArray->SetValue(Language::KomaLanguage == 0 ? 0 : 1);
    // A stored value below zero, such as -1, is shown as option 0; the store itself is not
    // changed.
    dailyTsumeToggle->SetValue(std::max(SaveData::DailyTsumeSetting.Get(), 0));
    Show(beginnerTarget, SaveData::BegConf1Target.AsSwitch());
    Show(beginnerMoveArrow, SaveData::BegConf2MoveArrow.AsSwitch());
    backGroundToggle->SetValue(BackGroundManager::SavedIndex());
}

bool SettingManager::Keep(const std::function<void()>& change) {
    if (Kept::Commit(change, "kept.tryAgain")) return true;
    // The touched control already holds the refused value; reloading from storage takes it back.
    ShowLevels();
    ShowGameSettings();
    if (noticeDivine) ShowScreenSettings();
    return false;
}

void SettingManager::HintAILevelChenge() { Keep(GameSetting::hintAILevel, hintAILevelDd->Value()); }
void SettingManager::KentouAILevelChenge() { Keep(GameSetting::kentouAILevel, kentouAILevelDd->Value()); }
void SettingManager::KaisetsuAILevelChenge() {
    Keep(GameSetting::kaisetsuAILevel, kaisetsuAILevelDd->Value());
}

void SettingManager::SoundKomaChenge() {
    if (!Keep(GameSetting::soundKoma, soundKomaTg->IsOn())) return;
    // Without a SoundManager the setting is still stored, and just the immediate effect is left
    // out.
    if (SoundManager::instance) SoundManager::instance->SettingChengeSE(GameSetting::soundKoma.Get());
}

void SettingManager::SoundBGMChenge() {
    if (!Keep(GameSetting::soundBGM, soundBGMTg->IsOn())) return;
    if (SoundManager::instance) SoundManager::instance->SettingChengeBGM(GameSetting::soundBGM.Get());
}

void SettingManager::MovesMarkChenge() {
    if (Keep(GameSetting::movesMark, movesMarkTg->IsOn())) ShowGameSettings();
}

void SettingManager::GoAbleMarkChenge() {
    // Logged before Keep, so the line shows the new option beside the old setting.
    Log::Info(Format("GoAbleMarkChenge Change : i = {0} goAbleMark = {1}", goAbleMark->Value(),
                     GameSetting::goAbleMark.Get()));
    Keep(GameSetting::goAbleMark, goAbleMark->Value());
}

void SettingManager::MoveSpeedChenge() {
    Log::Info(
        Format("Change : i = {0} moveSpeed = {1}", moveSpeedToggles->Value(), GameSetting::moveSpeed.Get()));
    Keep(GameSetting::moveSpeed, moveSpeedToggles->Value());
}

void SettingManager::NotSleepChenge() {
    if (!Keep(GameSetting::notSleep, notSleepTg->IsOn())) return;
    ShogiSingleton::SleepSetting(GameSetting::notSleep.Get());
}

void SettingManager::OutePrintLineChenge() {
    if (!Keep(GameSetting::outeLinePrint, outeLinePrintTg->IsOn())) return;
    // Sent after Keep, so a listener that reads the setting finds the new value.
    emit SettingEvents::Instance().outeLineChanged();
}

void SettingManager::SituationGageChenge() {
    if (!Keep(GameSetting::situationGauge, situationGageTg->IsOn())) return;
    emit SettingEvents::Instance().situationGaugeChanged();
}

void SettingManager::NoticeDivineChange() { Keep(SaveData::NoticeDivine, noticeDivine->IsOn()); }
void SettingManager::NoticeReturnChange() { Keep(SaveData::NoticeReturn, noticeReturn->IsOn()); }

void SettingManager::LocalizeToggleChange() {
    if (!Keep(SaveData::LanguageKey, toggleLocalizeArray->Value())) return;
    Language::SetLanguage();
    // The dropdown entries were filled from PlayerStrings at an earlier call, so they are fetched
    // again once the language is set.
    ShowLevels();
}

void SettingManager::KomaLocalizeToggleChange() {
    if (!Keep(SaveData::KomaLanguageKey, komaToggleLocalizeArray->Value())) return;
    Language::SetKomaLanguage();
}

void SettingManager::DailyTsumeToggleChange() {
    Keep(SaveData::DailyTsumeSetting, dailyTsumeToggle->Value());
}
void SettingManager::BegConf1Change() { Keep(SaveData::BegConf1Target, beginnerTarget->IsOn()); }
void SettingManager::BegConf2Change() { Keep(SaveData::BegConf2MoveArrow, beginnerMoveArrow->IsOn()); }

// Only a background that the device keeps is shown, and only such a change is reported.
void SettingManager::BackroundToggleChange() {
    const int chosen = backGroundToggle->Value();
    if (!Keep(SaveData::BGConf, chosen)) return;
    BackGroundManager::Choose(chosen);
    // Opening with 1 and choosing 2 sets the flag, and |= keeps it set through later picks. An
    // opening value of -1 counts as answered, so choosing 0 sets it too. With -2 it stays clear,
    // because the first-run pages are still unanswered and report through FirstChoice.
    sendFlg |= bgKeep >= BackgroundReport::kSkipped && bgKeep != chosen;
}

void SettingManager::ReturnTitle() {
    Title();
    // The exchange clears the flag, so a second call does not report the same change again.
    if (std::exchange(sendFlg, false)) BackgroundReport::Changed(SaveData::BGConf.Get());
}

void SettingManager::Title() { SceneChanger::SceneChangeStart("Title"); }

void SettingManager::NormalTaikyoku() {
    Kyokumen::SetTeaiStatus(true, GameSetting::SavedTeai());
    SceneChanger::SceneChangeStart("NormalTikyokuSetup");
}

REGISTER_QML_TYPE(SettingManager)
#include "moc_setting_manager.cpp"
