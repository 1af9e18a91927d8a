#pragma once

#include <array>

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/statistics_records.h"

// How often all players have tried and failed each mate problem.
namespace BM::StageWinRate {

// The values of `tblName`, by difficulty.
inline constexpr std::array kTableNames{"tbl_win_rate_1", "tbl_win_rate_3", "tbl_win_rate_5",
                                        "tbl_win_rate_7"};

void GetStageWinRate(int stageNum, const QString& tblName, OnReply<StageWinRateJson> success = {},
                     OnFailure failure = {});
// Reports one attempt; `te` is the difficulty and `lose` is 1 when it failed.
void UpdateStageWinRate(int te, const QString& tblName, int stageNumber, int lose,
                        OnReply<WebReply> success = {}, OnFailure failure = {});

}  // namespace BM::StageWinRate
