/*
 * Shares the checks and wording that screens use for a name and its standing. A new name is
 * checked, then stored, then uploaded, and a failed check or store ends the chain. The text
 * builders bring counts into range before showing them.
 */
#include "app/shell/player_profile.h"

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/shell/kept.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/online_api.h"
#include "persistence/webapi/ranking_api.h"
#include "platform/log.h"

bool PlayerProfile::StoreName(const QString& name) {
    if (name.isEmpty() || MyPageData::CheckNGWord(name)) return false;
    if (!Kept::Commit([&] { SaveData::UserName.Set(name); }, "kept.tryAgain")) return false;
    Online::UpdateAll();
    return true;
}

void PlayerProfile::RenameInRankings() {
    if (SaveData::GenerateId.Get().isEmpty()) return;
    BM::Ranking::UpDateRankingNameList([](const auto&) { Log::Info("ランキング名更新"); });
}

QString PlayerProfile::RankText(int rank) { return MyPageData::RankAt(rank).Name(Language::NowLanguage); }

QString PlayerProfile::RateText(int rate) {
    return Localization::GetText("268") + ' ' + QString::number(rate);
}

// Damaged counts show no fewer than none, and never more wins than games.
QString PlayerProfile::GamesText(int games, int wins) {
    // Must come before the clamp, whose upper bound may not lie below its lower one: games -3 and
    // wins 5 show as 0 and 0.
    games = std::max(games, 0);
    return QString::number(games) + GamesWord(games) + ' ' + QString::number(std::clamp(wins, 0, games)) +
           Localization::GetText("270");
}

QString PlayerProfile::GamesWord(qint64 games) {
    return Localization::GetText(games == 1 ? "profile.oneGame" : "269");
}

QString PlayerProfile::WinShareText(int games, int wins) {
    // Without games there is no division. 2 wins in 3 show as 66, since the cast below cuts off
    // the fraction, and 5 in 3 as 100.
    const float share =
        games > 0 ? std::clamp(static_cast<float>(wins) / static_cast<float>(games), 0.0f, 1.0f) : 0;
    return QString("%1 %2%")
        .arg(Localization::GetText("91").replace('\n', ' '))
        .arg(static_cast<int>(share * 100));
}

QString PlayerProfile::StreakText(int streak) {
    return QString::number(std::max(streak, 0)) + Localization::GetText("265");
}
