/*
 * Supplies what a mode inherits unless it overrides it: a clock of the thinking time, and exits
 * that start their scene change from the callback of an interstitial ad.
 */
#include "tsume/play/problem_mode.h"

#include "app/l10n/time_text.h"
#include "app/shell/scene_changer.h"
#include "services/ads/ad_interstitial.h"
#include "tsume/play/tumeshogi_game_controller.h"

void ProblemMode::Think(float /*frameTime*/) { SetClock(TimeText::GetTimeString(game->game_time, false)); }

void ProblemMode::Leave() {
    AdInterstitial::Show([] { SceneChanger::SceneChangeStart("StageSelect"); });
}

void ProblemMode::Retry() {
    AdInterstitial::Show([] { SceneChanger::SceneChangeStart(ProblemContext::kScene); });
}

REGISTER_QML_TYPE(ProblemMode)
#include "moc_problem_mode.cpp"
