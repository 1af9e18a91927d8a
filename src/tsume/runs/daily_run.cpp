/*
 * Draws one random problem for each category from 1 to 10 and loads the one that DailyNowTurn
 * points at. The draws are indices into the table of the chosen difficulty, so that table must
 * stay the stage manager's current one while the run lasts. The reports share one record built
 * from the saved difficulty and the current turn.
 */
#include "tsume/runs/daily_run.h"

#include "app/shell/shogi_singleton.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/game_history_api.h"
#include "platform/random.h"
#include "tsume/catalogue/stage_manager.h"
#include "tsume/runs/problem_context.h"

bool DailyRun::InitDailyTsumeData(int dif) {
    ResetDailyTsume();
    StageManager& stages = ShogiSingleton::stageManager();
    stages.stageData = &stages.GetStageDirect(dif);
    const std::vector<int>& categories = stages.GetCategoryDirect(dif);

    DailyMasterDataId.clear();
    for (int category = 1; category <= DailyStageMax; ++category) {
        std::vector<int> indices;
        for (int index = 0; index < stages.STAGE_MAX(); ++index) {
            if (categories.at(index) == category) indices.push_back(index);
        }
        // The problems drawn for earlier categories stay in the list on this return.
        if (indices.empty()) return false;
        DailyMasterDataId.push_back(indices[Random::Range(0, static_cast<int>(indices.size()))]);
    }
    SetDailyTsume();
    return true;
}

void DailyRun::ResetDailyTsume() {
    DailyNowTurn = 0;
    DailyTimer = 0;
    DailyAnsweredTimer = kAnswerWait;
}

// An index counts from 0 and a stage from 1: index 41 is stage 42.
void DailyRun::SetDailyTsume() { ProblemContext::LoadStage(DailyMasterDataId.at(DailyNowTurn) + 1); }

namespace {

BM::GameHistory::DailyTsume ReportOf(DailyRun::EndType end, float seconds) {
    // Turn 0 is reported as a play count of 1, and 59.9 seconds as 59.
    return {.moves = SaveData::DailyTsumeSetting.Get(),
            .end_type = end,
            .play_count = DailyRun::DailyNowTurn + 1,
            .play_time = static_cast<int>(seconds)};
}

}  // namespace

void DailyRun::Report(EndType end, float seconds) {
    BM::GameHistory::InsertDailyTsume(ReportOf(end, seconds));
}

void DailyRun::KeepCompletion(float seconds) {
    BM::GameHistory::KeepDailyTsume(ReportOf(Completed, seconds));
}

void DailyRun::SendKeptReports() { BM::GameHistory::SendKeptDailyTsumes(); }
