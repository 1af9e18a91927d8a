/*
 * Loads the ranking of a day or a month, builds its rows and the player's own panel, and fetches
 * profiles for the cards. Each change of view goes through ClearList, which supersedes the
 * requests of the view before. The type and rankingTime together decide what is asked for; a past
 * month is first chosen from pastMonths. The own panel returns once the list has arrived or
 * failed.
 */
#include "records/ranking/ranking_manager.h"

#include "app/shell/player_profile.h"
#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "persistence/sync/login_timer.h"
#include "persistence/webapi/ranking_api.h"
#include "platform/device.h"
#include "records/ranking/ranking_texts.h"

namespace {

// C++20 wants these names in the order in which OnlineDto declares them.
OnlineDto ToProfile(const BM::RankingCustomUserDto& user) {
    return {.id = user.id,
            .generate_id = user.generate_id,
            .name = user.name,
            .rank = user.rank,
            .rate = user.rate,
            .count_all = user.count_all,
            .count_win = user.count_win,
            .win_consective = user.win_consective,
            .tactics = user.tactics,
            .log_battle = user.log_battle,
            .icon = user.icon};
}

}  // namespace

void RankingManager::RankingChange(int type) {
    // Set first, since RankingInitialize reads the type for the time, the period text and the
    // request.
    SetType(type);
    type == Generation ? RankingGenerationChangeButton() : RankingInitialize();
}

void RankingManager::ClearList() {
    // The profile calls of the old rows go through this request too, so they are superseded before
    // their cards are hidden below.
    request.Supersede();
    list->Clear();
    list->SetVerticalNormalizedPosition(1);
    // Also keeps ProfileOpenButton from opening a card until the new rows are in.
    SetHasRows(false);
    for (OnlineVsProfile* card : std::as_const(avatarOnlineVsProfileList)) card->SetActive(false);
    for (SceneObject* view : {loadObj.data(), noneDataText.data(), serverErrorText.data()})
        view->SetActive(false);
    ownPanel->SetActive(false);
}

void RankingManager::RankingInitialize() {
    ClearList();
    SetIsGeneration(false);
    // Under Generation the month chosen in RankingOpenButton must stay, also when a new name
    // reloads the list. Month2 goes back one month from now: in March it asks for February.
    if (Type() != Generation) rankingTime = LoginTimer::NowDateTime().AddMonths(Type() == Month2 ? -1 : 0);
    SetPeriodText(Type() == Daily ? DateTimeExtensions::ToShortDatePattern(rankingTime)
                                  : RankingTexts::MonthText(rankingTime));
    loadObj->SetActive(true);
    // The own panel appears even so, with "---" for its place and a score of 0; SetUserText also
    // takes the loading view away.
    const auto fail = [this] {
        serverErrorText->SetActive(true);
        SetUserText(RankingTexts::kUnranked, 0);
    };
    BM::Ranking::GetRankingList(
        rankingTime, Type() == Daily ? BM::Ranking::kDaily : BM::Ranking::kMonthly,
        request.Only(WhileAlive([this](const BM::RankingJson& reply) { GenerateItem(reply); })),
        request.Only(WhileAlive(fail)));
}

void RankingManager::GenerateItem(const BM::RankingJson& reply) {
    const auto scoreOf = [this](const BM::RankingDto& row) {
        return Type() == Daily ? row.score_daily : row.score;
    };
    QList<BM::RankingDto> rows = reply.rankingList;
    // Puts the score that counts for this type into the one field that Places and SetInfo read. In
    // a daily list a score of 40 with a score_daily of 3 becomes a score of 3 and a score_month of
    // 40.
    for (BM::RankingDto& row : rows) row.score_month = std::exchange(row.score, scoreOf(row));

    int ownRank = RankingTexts::kUnranked;
    const QList<int> places = RankingTexts::Places(rows);
    // Places stops at rankMax, so rows beyond it get no item, and a player found only there stays
    // unranked.
    for (int index = 0; index < places.size(); ++index) {
        auto* item = Scenes::Instantiate<RankingItem>(rankingItemOrigin, list->content);
        item->setObjectName("row" + QString::number(index));
        item->SetInfo(places[index], rows[index]);
        if (item->Own()) ownRank = places[index];
        // The value is null past the last card, so only the leading rows ask for a profile.
        if (OnlineVsProfile* card = avatarOnlineVsProfileList.value(index))
            FetchProfile(rows[index].generate_id, card, card);
    }
    SetRowPlaces(places);
    SetHasRows(!rows.isEmpty());
    noneDataText->SetActive(rows.isEmpty());
    // myRanking was not rewritten with the rows, so its score is still chosen by type here.
    SetUserText(ownRank, HasRows() && reply.myRanking ? scoreOf(*reply.myRanking) : 0);
}

void RankingManager::SetUserText(int rank, int userScore) {
    loadObj->SetActive(false);
    // The stored values are packed as a server row, so that the panel is filled by the same
    // SetInfo as the list.
    ownPanel->SetInfo(rank, {.generate_id = SaveData::GenerateId.Get(),
                             .user_name = SaveData::UserName.Get(),
                             .score = userScore,
                             .country = Device::SystemLanguage()});
    ownPanel->SetActive(true);
}

void RankingManager::RankingGenerationChangeButton() {
    ClearList();
    SetIsGeneration(true);
    // Kept after the first use, so that the index given to RankingOpenButton still means the month
    // that was listed.
    if (pastMonths.isEmpty()) pastMonths = RankingTexts::PastMonths(LoginTimer::NowDateTime());
    QVariantList entries;
    for (const DateTime month : std::as_const(pastMonths))
        entries.append(QVariantMap{{"title", RankingTexts::MonthTitle(month)},
                                   {"date", RankingTexts::MonthText(month)}});
    SetGenerations(entries);
    noneDataText->SetActive(pastMonths.isEmpty());
}

void RankingManager::RankingOpenButton(int generation) {
    rankingTime = pastMonths.value(generation);
    RankingInitialize();
}

void RankingManager::ProfileOpenButton(const QString& generateId) {
    if (HasRows() && !generateId.isEmpty()) FetchProfile(generateId, onlineVsProfile, profileDialog);
}

// The card is filled before anything is shown, so it does not appear with the figures of the
// player before. For the leading rows the card and the shown object are the same.
void RankingManager::FetchProfile(const QString& generateId, OnlineVsProfile* card, SceneObject* shown) {
    const auto fill = [card, shown](const BM::RankingCustomUserJson& reply) {
        if (reply.userList.isEmpty()) return;
        card->Initialize(ToProfile(reply.userList.first()));
        shown->SetActive(true);
    };
    BM::Ranking::GetUserProfileList(generateId, request.Only(WhileAlive(fill)));
}

void RankingManager::OpenNameDialog() {
    registerInputField->SetText(SaveData::UserName.Get());
    registerNameDialog->SetActive(true);
}

void RankingManager::NameRegistration() {
    // A refused name leaves the dialog open with what was typed.
    if (!PlayerProfile::StoreName(registerInputField->Text())) return;
    registerNameDialog->SetActive(false);
    ownPanel->SetNameText(SaveData::UserName.Get());
    if (SaveData::GenerateId.Get().isEmpty()) return;
    // The panel has its new name already; the reload brings it into the list once the server has
    // answered. It is skipped while the months are shown, as it would replace them. This call does
    // not go through request, so a change of view does not supersede it.
    BM::Ranking::UpDateRankingNameList(WhileAlive([this](const BM::RankingJson&) {
        if (!IsGeneration()) RankingInitialize();
    }));
}

void RankingManager::TitleButton() { SceneChanger::SceneChangeStart("Title"); }

REGISTER_QML_TYPE(RankingManager)
#include "moc_ranking_manager.cpp"
