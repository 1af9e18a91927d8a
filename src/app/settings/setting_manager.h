#pragma once

#include "app/ui/choice_view.h"
#include "platform/run_long.h"
#include "platform/views/dropdown_view.h"
#include "platform/views/scroll_list_view.h"
#include "platform/views/toggle_view.h"

// The settings screen, and the smaller panel inside the board screens: each control may be absent. Every
// change is stored and applied at once.
class SettingManager : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(DropdownView, hintAILevelDd)
    OPTIONAL_SCENE_REF(DropdownView, kentouAILevelDd)
    OPTIONAL_SCENE_REF(DropdownView, kaisetsuAILevelDd)
    OPTIONAL_SCENE_REF(ToggleView, soundKomaTg)
    OPTIONAL_SCENE_REF(ToggleView, soundBGMTg)
    OPTIONAL_SCENE_REF(ToggleView, movesMarkTg)
    OPTIONAL_SCENE_REF(ChoiceView, goAbleMark)
    OPTIONAL_SCENE_REF(SceneObject, goAbleMarkCover)
    OPTIONAL_SCENE_REF(ChoiceView, moveSpeedToggles)
    OPTIONAL_SCENE_REF(ToggleView, notSleepTg)
    OPTIONAL_SCENE_REF(ToggleView, outeLinePrintTg)
    OPTIONAL_SCENE_REF(ToggleView, situationGageTg)

    // Only on the settings screen, which has all of them.
    OPTIONAL_SCENE_REF(ToggleView, noticeDivine)
    OPTIONAL_SCENE_REF(ToggleView, noticeReturn)
    OPTIONAL_SCENE_REF(ChoiceView, toggleLocalizeArray)
    OPTIONAL_SCENE_REF(ChoiceView, komaToggleLocalizeArray)
    OPTIONAL_SCENE_REF(ChoiceView, dailyTsumeToggle)
    OPTIONAL_SCENE_REF(ToggleView, beginnerTarget)
    OPTIONAL_SCENE_REF(ToggleView, beginnerMoveArrow)
    OPTIONAL_SCENE_REF(ChoiceView, backGroundToggle)
    OPTIONAL_SCENE_REF(ScrollListView, scrollRect)

public:
    // The screen opens scrolled to its end, where the beginner aids are.
    static inline bool BeginnerInitializeFlg = false;
    static inline const RunLong fresh{BeginnerInitializeFlg};

    Q_INVOKABLE void HintAILevelChenge();
    Q_INVOKABLE void KentouAILevelChenge();
    Q_INVOKABLE void KaisetsuAILevelChenge();
    Q_INVOKABLE void SoundKomaChenge();
    Q_INVOKABLE void SoundBGMChenge();
    Q_INVOKABLE void MovesMarkChenge();
    Q_INVOKABLE void GoAbleMarkChenge();
    Q_INVOKABLE void MoveSpeedChenge();
    Q_INVOKABLE void NotSleepChenge();
    Q_INVOKABLE void OutePrintLineChenge();
    Q_INVOKABLE void SituationGageChenge();
    Q_INVOKABLE void NoticeDivineChange();
    Q_INVOKABLE void NoticeReturnChange();
    Q_INVOKABLE void LocalizeToggleChange();
    Q_INVOKABLE void KomaLocalizeToggleChange();
    Q_INVOKABLE void DailyTsumeToggleChange();
    Q_INVOKABLE void BegConf1Change();
    Q_INVOKABLE void BegConf2Change();
    Q_INVOKABLE void BackroundToggleChange();

    // Reports a changed background; Title does not.
    Q_INVOKABLE void ReturnTitle();
    Q_INVOKABLE void Title();
    Q_INVOKABLE void NormalTaikyoku();

protected:
    void Start() override;

private:
    void ShowLevels();
    void ShowGameSettings();
    void ShowScreenSettings();
    // Stores `change` before it applies; when the device cannot keep it, says so and shows every control as
    // stored again.
    bool Keep(const std::function<void()>& change);
    template <typename Setting, typename Value>
    bool Keep(const Setting& setting, const Value& value) {
        return Keep([&] { setting.Set(value); });
    }

    // The background at the opening.
    std::optional<int> bgKeep;
    bool sendFlg = false;
};
