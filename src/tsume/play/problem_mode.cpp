#include "tsume/play/problem_mode.h"

#include "app/shell/scene_changer.h"
#include "services/ads/ad_interstitial.h"
#include "tsume/play/tumeshogi_game_controller.h"
#include "tsume/runs/time_text.h"

void ProblemMode::Think(float /*frameTime*/) { SetClock(TimeText::GetTimeString(game->game_time, false)); }

void ProblemMode::Leave() {
    AdInterstitial::Show([] { SceneChanger::SceneChangeStart("StageSelect"); });
}

void ProblemMode::Retry() {
    AdInterstitial::Show([] { SceneChanger::SceneChangeStart(ProblemContext::kScene); });
}

REGISTER_QML_TYPE(ProblemMode)
#include "moc_problem_mode.cpp"
