#include "persistence/sync/general_rows.h"

#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/sync/sync_events.h"
#include "tables/online_master.h"

using namespace ServerSave;

namespace {

enum RowId {
    kUpdateOffer = 1,
    kGameReviewPrompt,
    kSatisfactionPrompt,
    kWinReviewPrompt,
    kVideos,
    kHints,
    kExitLink,
    kOnlineState,
    kTitleReviewPrompt,
    kSetUp,
    kDoubleMoves = 15,
    kMatching,
    kMatchingEscape,
    kDensho,
    kRankings,
    kNotice,
    kUpdateContents,
    kEventTicker,
    kTitleButtons,
    kMatchingAndSignIn,
    kTags,
    kAdShares = 28,
    kReconnection,
};

// The ad switches are drawn by lot, once in a run.
bool AdInitedFlg = false;

// Stores int1 in the first of them, int2 in the second, and so on.
void StoreNumbers(const BM::GeneralDto& row, const auto&... preferences) {
    const int numbers[] = {row.int1, row.int2, row.int3, row.int4, row.int5};
    const int* next = numbers;
    (preferences.Set(*next++), ...);
}

void TakePromptTexts(const BM::GeneralDto& row, QString& title, QString& message, QString& button) {
    title = row.string1;
    message = row.string2;
    button = row.string3;
}

}  // namespace

void ApplyGeneralRow(const BM::GeneralDto& row) {
    SyncEvents& events = SyncEvents::Instance();
    switch (row.id) {
        case kUpdateOffer:
            emit events.updateOfferReceived(row.string1, row.string2, row.string3, row.int1, row.int2);
            break;
        case kGameReviewPrompt:
            RateDialogShowCount = row.int1;
            TakePromptTexts(row, RateDialogTitleJP, RateDialogMessageJP, RateDialogRateButtonJP);
            break;
        case kSatisfactionPrompt:
            emit events.satisfactionPromptReceived(row.int1, row.int2, row.string1, row.string2, row.string3);
            break;
        case kWinReviewPrompt:
            NewAppRateActive.Set(row.int1);
            TakePromptTexts(row, RateDialogTitleJP2, RateDialogMessageJP2, RateDialogRateButtonJP2);
            NewAppRateIntervalList.Set(row.string4);
            break;
        case kVideos:
            // Only a new limit refills what is left of today's.
            if (ServerVideoMattaDayLimit.Get() != row.int2) ServerVideoMattaOneDay.Set(row.int2);
            StoreNumbers(row, ServerVideoMattaOneGame, ServerVideoMattaDayLimit, ServerDivineCoolTime);
            break;
        case kHints: StoreNumbers(row, SaveData::PriceHint, SaveData::HintOnePlay, SaveData::SaleHint); break;
        case kExitLink:
            ServerUrlButtonUse2.Set(row.int1);
            ServerButtonTitleString2.Set(row.string1);
            ServerButtonUrlString2.Set(row.string2);
            ServerButtonTitleStringEN2.Set(row.string3);
            break;
        case kOnlineState:
            StoreNumbers(row, SaveData::OnlineServerVersion, SaveData::OnlineMaintenance);
            SaveData::OnlineBannarActive.Set(row.int4);
            emit events.maintenanceReceived({row.string1, row.string2, row.string3});
            break;
        case kTitleReviewPrompt:
            StoreNumbers(row, TitleRateDialogShowCount, TitleRateDialogActive);
            TakePromptTexts(row, RateDialogTitleJP4, RateDialogMessageJP4, RateDialogRateButtonJP4);
            break;
        case kSetUp: SaveData::SetUpSelection = row.int1; break;
        case kDoubleMoves:
            StoreNumbers(row, DoublePointSend, DoublePointLimit, DoubleHandtFix);
            DoublePointTime.Set(row.string1);
            break;
        case kMatching: StoreNumbers(row, MatchingTimeOutTime, MatchingNewSystem); break;
        case kMatchingEscape:
            OnlineMatchingForceEscapeUse.Set(row.int2);
            OnlineMatchingForceEscapeTime.Set(row.int3);
            OnlineMatchingRevUse.Set(row.int4);
            break;
        case kDensho: StoreNumbers(row, DenshoEnableTurn, DenshoSituationUse); break;
        case kRankings: StoreNumbers(row, RankingUseSetting, RankingSendSetting); break;
        case kNotice:
            emit events.noticeReceived(row.int1 == 1, row.int2, {row.string1, row.string2, row.string3});
            break;
        case kUpdateContents:
            emit events.updateContentsReceived(row.int1 == 1, row.string1,
                                               {row.string2, row.string3, row.string4});
            break;
        case kEventTicker: UserEventHistoryLog.Set(row.int1); break;
        case kTitleButtons: StoreNumbers(row, TitleGameButtonType, OnlineStatusButton); break;
        case kMatchingAndSignIn:
            StoreNumbers(row, OnlineMatchingRateSelectUse, OnlineMatchingRateSelectDiff,
                         OnlineMatchingRateSelectLastUser);
            SocialManagerActive.Set(row.int5);
            break;
        case kTags:
            StoreNumbers(row, OnlineTagUse, OnlineTagLikeGetNum);
            OnlineTagEnableVersion.Set(row.string1);
            break;
        case kAdShares:
            if (std::exchange(AdInitedFlg, true)) break;
            StoreNumbers(row, MopubBannerUse, MopubInterstitialUse, MopubInterstitialPercent);
            break;
        case kReconnection:
            OnlineForceReconnectUse = row.int1;
            RecordOnlineForceReconnectUseSave();
            OnlineGameParameter::FRMoveTe = static_cast<float>(row.int2);
            OnlineGameParameter::FRCheckAlive = static_cast<float>(row.int3);
            KestrelWaitFrameCount.Set(row.int4);
            break;
    }
}
