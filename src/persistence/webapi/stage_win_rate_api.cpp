/*
 * Fetches the statistics of a mate problem and reports attempts at it, with the table chosen by
 * the caller.
 */
#include "persistence/webapi/stage_win_rate_api.h"

#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"

// The problem's number is called "stageNum" here but "stageNumber" in the update; the two names
// are not interchangeable.
void BM::StageWinRate::GetStageWinRate(int stageNum, const QString& tblName,
                                       OnReply<StageWinRateJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::StageWinRate("GetStageWinRate"), {{"stageNum", stageNum}, {"tblName", tblName}},
                   success, failure);
}

// `te` and `tblName` both depend on the difficulty, and nothing here checks that they agree.
void BM::StageWinRate::UpdateStageWinRate(int te, const QString& tblName, int stageNumber, int lose,
                                          OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::StageWinRate("UpdateStageWinRate"),
                   {{"te", te}, {"tblName", tblName}, {"stageNumber", stageNumber}, {"lose", lose}}, success,
                   failure);
}
