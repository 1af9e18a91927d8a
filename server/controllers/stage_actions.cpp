/*
 * Counts attempts and failures for each stage of a table, and reads the counts back. Both actions
 * take the table's name through TableName, which refuses a name that is not in kTableNames.
 */
#include <algorithm>

#include "persistence/webapi/stage_win_rate_api.h"
#include "server/core/actions.h"

namespace Server {
namespace {

QString TableName(const Call& call) {
    const QString name = call.Text("tblName");
    if (std::ranges::none_of(BM::StageWinRate::kTableNames, [&](const char* known) { return name == known; }))
        throw Refusal("bad field tblName");
    return name;
}

BM::StageWinRateJson GetStageWinRate(const Call& call) {
    // A stage without a row gives an empty list, not a Refusal.
    return {.stageWinRateList = call.db.Select<BM::StageWinRateDto>(
                "SELECT failures, attempts FROM stage_attempts WHERE table_name = ? AND stage = ?",
                {TableName(call), call.Int("stageNum")})};
}

void UpdateStageWinRate(const Call& call) {
    // The first report of a stage inserts its row and later ones add to it: `lose` of 1, 0 and 1
    // leaves 2 failures in 3 attempts. No columns are named, so the values follow the table's
    // column order.
    call.db.Run(
        "INSERT INTO stage_attempts VALUES (?, ?, ?, 1) "
        "ON CONFLICT DO UPDATE SET failures = failures + excluded.failures, attempts = attempts + 1",
        {TableName(call), call.Int("stageNumber", 0), call.Int("lose", 0, 1)});
}

const Actions actions{{"StageWinRate/GetStageWinRate", GetStageWinRate},
                      {"StageWinRate/UpdateStageWinRate", UpdateStageWinRate}};

}  // namespace
}  // namespace Server
