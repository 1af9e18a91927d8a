#include "game/normal/rate_prompt.h"

#include "app/shell/store_page.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/device.h"

bool RatePrompt::RateCheck(int outcome) {
    for (const auto* count : {&SaveData::AppRateCount, &SaveData::SecondAppRateCount})
        count->Set(count->Get() + 1);
    if (SaveData::AppRateFlg.Get() == 0 && SaveData::AppRateCount.Get() >= ServerSave::RateDialogShowCount) {
        dialog->SetActive(true);
        return true;
    }
    return SaveData::FirstAppRateFlg.Get() == 0 && secondRateDialog && secondRateDialog(outcome);
}

void RatePrompt::RatePositive() {
    SaveData::FirstAppRateFlg.Set(1);
    RateNegative();
    Device::OpenUrl(StorePage::Url());
}

void RatePrompt::RateNegative() {
    SaveData::AppRateFlg.Set(1);
    Close();
}

void RatePrompt::RateNeutral() {
    SaveData::AppRateCount.Set(0);
    Close();
}

void RatePrompt::Close() {
    Preferences::Flush();
    dialog->SetActive(false);
}

REGISTER_QML_TYPE(RatePrompt)
#include "moc_rate_prompt.cpp"
