/*
 * Counts each finished game for the later prompt, even when the first opens; the later one gets
 * its turn only if CountAndAsk returned false and FirstAppRateFlg is 0.
 */
#include "game/normal/rate_prompt.h"

#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"

using namespace ServerSave;

RatePrompt::RatePrompt()
    : RateDialog(SaveData::AppRateCount, {RateDialogTitleJP, RateDialogMessageJP, RateDialogRateButtonJP}) {}

bool RatePrompt::RateCheck(int outcome) {
    SaveData::Credit(SaveData::SecondAppRateCount, 1);
    if (CountAndAsk(RateDialogShowCount)) return true;
    return SaveData::FirstAppRateFlg.Get() == 0 && secondRateDialog->Initialize(outcome);
}

REGISTER_QML_TYPE(RatePrompt)
#include "moc_rate_prompt.cpp"
