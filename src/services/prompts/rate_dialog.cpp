/*
 * Counts visits or wins in stored preferences and opens a review prompt when a count set by the
 * server is reached. RateDialog compares its counter with a threshold, while RateDialog2 looks its
 * win number up in a list. Both show their texts through ReviewPrompt::Show, and an answer that
 * must last is stored through Answer. The stored flags, read before a counted prompt opens, end
 * the asking.
 */
#include "services/prompts/rate_dialog.h"

#include "app/shell/kept.h"
#include "app/shell/store_page.h"
#include "kifu/store/taikyoku_log.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/device.h"
#include "platform/log.h"

using namespace ServerSave;

namespace {

constexpr Trilingual titleString{"レビューのお願い", "Review", "请您进行评论"};
constexpr Trilingual rateButtonString{"評価", "Rate", "评价"};
// clang-format off
constexpr Trilingual messageString{
    "少しでもよいアプリになるように\n日々改善をおこなっております。\n★５レビューで応援して頂けると\n開発者一同、大変励みになります",
    "Are you playing to enjoy? Please give an evaluation if it is good.",
    "我们将不断改善应用程序\n令其变得更好。\n您的5★评价\n是对我们开发团队最好的鼓励"};
constexpr Trilingual kWinMessage{
    "当アプリを遊んで頂きありがとう\nございます。\n手応えや感想等ございましたら\nコメントしてみませんか？",
    "Thank you for playing this application. If you have comments, please do review.",
    "感谢您使用本\n应用程序。\n如果您有任何感受或感想\n请您发表评论。"};
// clang-format on
constexpr Trilingual kCongratulations{"%1勝おめでとうございます!!", "Congratulations %1 wins !!",
                                      "恭喜达成%1胜！！"};

constexpr double kTitleDelay = 0.5;

// An entry that is no number matches no count.
bool IsListed(int wins) {
    // The list is numbers joined by underscores: "5_20" matches the fifth and the twentieth win.
    return std::ranges::any_of(NewAppRateIntervalList.Get().split('_'),
                               [wins](const QString& entry) { return entry.toInt() == wins; });
}

// Judges the player once: a log of two or more entries sets the flag that ends the prompt. The
// judgement is stored either way, so a new player whose log grows later is not taken for an
// existing one.
void SpareExistingPlayer() {
    if (SaveData::NewAppRateJudge.Get() != 0) return;
    if (TaikyokuLog::GetKyokumenLogData().size() > 1) NewAppRateFlg.Set(1);
    SaveData::NewAppRateJudge.Set(1);
}

}  // namespace

QString PromptText(const Trilingual& builtIn, const QString& fromServer) {
    return Language::NowLanguage == Language::Japanese && !fromServer.isEmpty() ? fromServer : builtIn.Now();
}

void ReviewPrompt::Show(const Trilingual& message, const ServerTexts& server) {
    SetTitleText(PromptText(titleString, server.title));
    SetMessageText(PromptText(message, server.message));
    SetRateButtonText(PromptText(rateButtonString, server.rateButton));
    rateDialog->Open();
}

// The store opens whether or not the device keeps the answer: the player asked for it.
void ReviewPrompt::RatePositive() {
    Answer([this] { NoteRating(); });
    Device::OpenUrl(StorePage::Url());
}

void ReviewPrompt::Answer(const std::function<void()>& answer) {
    (void)Kept::Remember(answer);  // not kept, the prompt may come back
    Close();
}

void ReviewPrompt::Close() { rateDialog->SetActive(false); }

void RateDialog::Open() { Show(messageString, server); }

// Opening does not reset the counter. From 0 with `needed` at 5, the fifth call opens the prompt;
// left unanswered, it opens at the sixth too, while RateNeutral puts it off for five more calls.
bool RateDialog::CountAndAsk(int needed) {
    SaveData::Credit(counter, 1);
    if (SaveData::AppRateFlg.Get() != 0 || counter.Get() < needed) return false;
    Open();
    return true;
}

void RateDialog::NoteRating() {
    SaveData::AppRateFlg.Set(1);
    SaveData::FirstAppRateFlg.Set(1);
}

void RateDialog::RateNegative() {
    Answer([] { SaveData::AppRateFlg.Set(1); });
}

void RateDialog::RateNeutral() {
    Answer([this] { counter.Set(0); });
}

// The base keeps references to these texts, not copies, so they must outlive the prompt.
RateDialogTitle::RateDialogTitle()
    : RateDialog(SaveData::TitleAppRateCount,
                 {RateDialogTitleJP4, RateDialogMessageJP4, RateDialogRateButtonJP4}) {}

void RateDialogTitle::CheckShortly() {
    Invoke(kTitleDelay, [this] { RateCheck(); });
}

bool RateDialogTitle::RateCheck() {
    // The switch is tested first: while it is off, the run's one visit is not used up, and a later
    // call can still count it.
    if (TitleRateDialogActive.Get() == 0 || std::exchange(TitleRateShownFlg, true)) return false;
    return CountAndAsk(TitleRateDialogShowCount.Get());
}

bool RateDialog2::Initialize(bool win, bool allow) {
    if (NewAppRateActive.Get() == 0) return false;
    SpareExistingPlayer();
    if (NewAppRateFlg.Get() == 1 || !win) return false;

    // The bound comes before the addition, so a count at the int maximum stays there instead of
    // overflowing.
    const int wins = std::min(NewAppRateCount.Get(), std::numeric_limits<int>::max() - 1) + 1;
    Log::Info("評価誘導カウント : " + QString::number(wins));
    const bool due = IsListed(wins);
    // Returns before the count is stored: a count of 9 stays 9, and the next win is the tenth
    // again.
    if (due && !allow) return false;
    NewAppRateCount.Set(wins);
    if (!due) return false;
    SetMessage2Text(kCongratulations.Now().arg(wins));
    Show(kWinMessage, {RateDialogTitleJP2, RateDialogMessageJP2, RateDialogRateButtonJP2});
    return true;
}

void RateDialog2::NoteRating() { NewAppRateFlg.Set(1); }

REGISTER_QML_TYPE(ReviewPrompt)
REGISTER_QML_TYPE(RateDialog)
REGISTER_QML_TYPE(RateDialogTitle)
REGISTER_QML_TYPE(RateDialog2)
#include "moc_rate_dialog.cpp"
