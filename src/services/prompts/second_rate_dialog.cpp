/*
 * Leads the player through a question, a comment form and thanks, one dialog at a time. Initialize
 * tests the server's switch and the stored count and flag before Ask opens the question; each
 * button then closes its dialog and opens what follows. The server's values are static, so DataSet
 * may come before an instance exists.
 */
#include "services/prompts/second_rate_dialog.h"

#include "persistence/storage/save_data.h"
#include "persistence/webapi/report_api.h"
#include "platform/device.h"

namespace {

constexpr Trilingual kQuestion{"将棋を楽しんで頂けてますか？", "Do you enjoy shogi?", "您使用得还开心吗？"};
constexpr Trilingual kYes{"はい", "Yes", "是"};
constexpr Trilingual kNo{"あんまり", "No", "不太开心"};
constexpr int kFeedbackType = 1;

}  // namespace

void SecondRateDialog::DataSet(int use, int countMax, const QString& question, const QString& yes,
                               const QString& no) {
    ServerSecondRateUseFlg = use;
    ServerSecondRateCountMax = countMax;
    secondRateMeesageString = question;
    secondRateButtonYString = yes;
    secondRateButtonNoString = no;
}

bool SecondRateDialog::Initialize(int win) {
    if (win != 0 || ServerSecondRateUseFlg == 0 || SaveData::SecondAppRateFlg.Get() == 1) return false;
    // The count is only read here: with a maximum of 10, a count of 9 does not ask and 10 does.
    if (SaveData::SecondAppRateCount.Get() < ServerSecondRateCountMax) return false;
    // Set before the question shows, so leaving it unanswered does not bring it back.
    SaveData::SecondAppRateFlg.Set(1);
    Ask();
    return true;
}

void SecondRateDialog::Ask() {
    SetMessageText(PromptText(kQuestion, secondRateMeesageString));
    SetYesText(PromptText(kYes, secondRateButtonYString));
    SetNoText(PromptText(kNo, secondRateButtonNoString));
    dialog1->SetActive(true);
}

void SecondRateDialog::DialogPositive1() {
    dialog1->SetActive(false);
    rateDialog->Open();
}

void SecondRateDialog::Dialognegative1() {
    dialog1->SetActive(false);
    dialog2->SetActive(true);
}

void SecondRateDialog::DialogPositive2() {
    // An empty form stays open and sends nothing.
    if (inputField->Text().isEmpty()) return;
    dialog2->SetActive(false);
    dialog3->SetActive(true);
    BM::FeedBack::Send(SaveData::GenerateId.Get(), kFeedbackType, inputField->Text(), Device::AppVersion());
}

REGISTER_QML_TYPE(SecondRateDialog)
#include "moc_second_rate_dialog.cpp"
