#include "rewards/daily/login_bonus_manager.h"

#include "app/l10n/language.h"
#include "app/shell/kept.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/string_extensions.h"

using StringExtensions::Format;

namespace {

constexpr int kCycleDays = 7;
constexpr std::array<Prize, kCycleDays> LoginBonusList{{{Prize::Coins, 1},
                                                        {Prize::Coins, 1},
                                                        {Prize::Diamonds, 1},
                                                        {Prize::Coins, 1},
                                                        {Prize::Coins, 1},
                                                        {Prize::Diamonds, 1},
                                                        {Prize::Diamonds, 3}}};
constexpr int kStampFrames = 40;

constexpr Trilingual kTotal{"通算ログイン\n{0}日目", "Login Day {0} !", "合计登录\n第{0}天"};
constexpr Trilingual kContinuous{"連続ログイン日数 {0}日目", "Consecutive Login Bonus!  Login Day {0} !",
                                 "连续登录 第{0}天"};
constexpr Trilingual kGot{"{1}を{0}個ゲットしました！", "You got {0} {1} !", "你有{0}{1}"};

// Of the last bonus, from 1; 0 before the first and for a stored number that is no day.
int CycleDay() {
    const int day = SaveData::ContinuousLoginSub.Get();
    return day >= 1 && day <= kCycleDays ? day : 0;
}

// None when the stored date cannot be read.
std::optional<DateTime> LastBonusDate() {
    if (SaveData::FirstLoginAction.Get() == 0) return DateTime();
    const std::optional<DateTime> last = DateTime::TryParse(SaveData::LoginBonusGetDate.Get());
    if (!last) return std::nullopt;
    return last->Date();
}

}  // namespace

void LoginBonusManager::Awake() {
    for (int day = 0; day < kCycleDays; ++day) bonusCoin[day]->Show(LoginBonusList[day], 'x');
}

void LoginBonusManager::Step(float /*frameTime*/) {
    if (const auto time = std::exchange(LoginTime, std::nullopt)) {
        Login(*time);
        Log::Info("【ログインボーナス判定】 判定時 " + time->ToString());
    }
    // The dialog may have to wait for its turn; the stamp is for the player to see.
    if (framesToStamp > 0 && loginBonusDialog->isVisible() && --framesToStamp == 0 && CycleDay() > 0) {
        bonusCoin[CycleDay() - 1]->SetDayMark(LoginBonusIcon::JustTaken);
    }
}

void LoginBonusManager::LoginBonusDebug() {
    SaveData::FirstLoginAction.Set(0);
    Login(Clock::Now());
}

void LoginBonusManager::Login(DateTime today) {
    framesToStamp = kStampFrames;
    loginBonusDialog->SetActive(false);
    const std::optional<DateTime> last = LastBonusDate();
    if (!last) {
        // The cycle starts again and the date is written anew; the counts of login days are never reset.
        Log::Error("The date of the last login bonus cannot be read, so the cycle starts again: " +
                   SaveData::LoginBonusGetDate.Get());
        SaveData::ContinuousLoginSub.Set(0);
    }
    if (!last || today.Date() > *last) GiveBonus(today.Date());
    for (int day = 1; day <= kCycleDays; ++day) {
        bonusCoin[day - 1]->SetDayMark(day < CycleDay() ? LoginBonusIcon::Passed : LoginBonusIcon::Coming);
    }
    (void)Preferences::Flush();  // the bonus itself was committed; what is left are marks
}

void LoginBonusManager::GiveBonus(DateTime today) {
    // The day, its counts and its gift are kept together, or the bonus is still due at the next visit.
    const bool stored = Kept::Commit(
        [&] {
            ServerSave::ServerVideoMattaOneDay.Set(ServerSave::ServerVideoMattaDayLimit.Get());
            SaveData::FirstLoginAction.Set(1);
            SaveData::Credit(SaveData::ContinuousLogin, 1);
            SaveData::Credit(SaveData::TotalLogin, 1);
            SaveData::ContinuousLoginSub.Set(CycleDay() % kCycleDays + 1);
            SaveData::LoginBonusGetDate.Set(today.ToString());
            LoginBonusList[CycleDay() - 1].Credit();
        },
        "kept.loginBonus");
    if (!stored) return;
    const Prize& gift = LoginBonusList[CycleDay() - 1];
    SoundManager::PlaySE(SoundName::SE_Item_Get);
    todaysGift->Show(gift, '+', Format(kGot.Now(), gift.count, gift.Name()));
    totalText->SetText(Format(kTotal.Now(), SaveData::TotalLogin.Get()));
    continuousText->SetText(Format(kContinuous.Now(), SaveData::ContinuousLogin.Get()));
    loginBonusDialog->SetActive(true);
}

REGISTER_QML_TYPE(LoginBonusIcon)
REGISTER_QML_TYPE(LoginBonusManager)
#include "moc_login_bonus_manager.cpp"
