/*
 * Turns a row of general settings into stored numbers, variables in memory and signals.
 * ApplyGeneralRow empties the shared list `outside`, lets TakeRow pick the targets by the row's
 * id, then logs in one line what InRange put on the list. Because the list belongs to the whole
 * file, one row must be finished before the next begins.
 */
#include "persistence/sync/general_rows.h"

#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/sync/sync_events.h"
#include "platform/log.h"
#include "tables/online_master.h"

using namespace ServerSave;

namespace {

// The ids that rows carry. Counting runs on from each given number: 1 to 10 for kUpdateOffer to
// kSetUp, 15 to 25 for kDoubleMoves to kTags, then 28 and 29. A name put in between would shift
// the ids after it, up to the next given number.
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

// The numbers of the row in hand that lie outside the ranges of what they set.
QStringList outside;

// A number outside the range of what it sets keeps the default; the row's line in the log names it.
int InRange(const BM::GeneralDto& /*row*/, const QString& name, int value, Range<int> range, int fallback) {
    // Both ends belong to the range: for kCount a 0 passes and a -1 does not.
    if (value >= range.low && value <= range.high) return value;
    outside << QString("%1 for %2, outside %3 to %4, keeps %5")
                   .arg(value)
                   .arg(name)
                   .arg(range.low)
                   .arg(range.high)
                   .arg(fallback);
    return fallback;
}

void StoreNumber(const BM::GeneralDto& row, const BoundedPreference& preference, int value) {
    // The default also replaces a good number stored earlier: with 3600 in ServerDivineCoolTime, a
    // -1 from the server stores 28800.
    preference.Set(InRange(row, preference.key, value, preference.range, preference.fallback));
}

// The ad switches take a percentage, which they draw by lot.
void StoreNumber(const BM::GeneralDto& /*row*/, const ComputedPreference<int>& drawn, int percent) {
    // No range applies here, since the stored result is 1 or 0 whatever the percentage.
    drawn.Set(percent);
}

// Declared ahead because ApplyGeneralRow calls it before its body, which stands in the second
// unnamed namespace below.
void TakeRow(const BM::GeneralDto& row);

// Stores int1 in the first of them, int2 in the second, and so on.
void StoreNumbers(const BM::GeneralDto& row, const auto&... preferences) {
    const int numbers[] = {row.int1, row.int2, row.int3, row.int4, row.int5};
    // The comma fold runs from left to right, so `next` moves in step with the arguments. A row
    // has five numbers, so a call may pass at most five preferences.
    const int* next = numbers;
    (StoreNumber(row, preferences, *next++), ...);
}

void TakePromptTexts(const BM::GeneralDto& row, QString& title, QString& message, QString& button) {
    title = row.string1;
    message = row.string2;
    button = row.string3;
}

}  // namespace

void ApplyGeneralRow(const BM::GeneralDto& row) {
    // The list outlives the call; without this, a row would report the numbers of the row before
    // it under its own id.
    outside.clear();
    TakeRow(row);
    if (!outside.isEmpty()) {
        Log::Error(QString("The server's setting %1 gives %2; the defaults are kept")
                       .arg(row.id)
                       .arg(outside.join(", ")));
    }
}

namespace {

// What int1 or string1 means depends on the id alone, so a new setting needs both a RowId and a
// case here.
void TakeRow(const BM::GeneralDto& row) {
    SyncEvents& events = SyncEvents::Instance();
    switch (row.id) {
        case kUpdateOffer:
            emit events.updateOfferReceived(row.string1, row.string2, row.string3, row.int1, row.int2);
            break;
        case kGameReviewPrompt:
            // This count lives in memory and has no preference to supply a range and a default, so
            // both are given here; 3 is also the variable's initial value.
            RateDialogShowCount = InRange(row, "RateDialogShowCount", row.int1, SaveData::kCount, 3);
            TakePromptTexts(row, RateDialogTitleJP, RateDialogMessageJP, RateDialogRateButtonJP);
            break;
        case kSatisfactionPrompt:
            emit events.satisfactionPromptReceived(row.int1, row.int2, row.string1, row.string2, row.string3);
            break;
        case kWinReviewPrompt:
            StoreNumber(row, NewAppRateActive, row.int1);
            TakePromptTexts(row, RateDialogTitleJP2, RateDialogMessageJP2, RateDialogRateButtonJP2);
            NewAppRateIntervalList.Set(row.string4);
            break;
        case kVideos: {
            // Only a new limit refills what is left of today's.
            const int dayLimit = ServerVideoMattaDayLimit.Get();
            StoreNumbers(row, ServerVideoMattaOneGame, ServerVideoMattaDayLimit, ServerDivineCoolTime);
            // With a limit of 10 and 4 videos left today, another 10 leaves the 4, while a 15
            // makes it 15. The limit is read back instead of taken from int2, because a number
            // outside the range has become the default by now.
            if (ServerVideoMattaDayLimit.Get() != dayLimit)
                ServerVideoMattaOneDay.Set(ServerVideoMattaDayLimit.Get());
            break;
        }
        case kHints: StoreNumbers(row, SaveData::PriceHint, SaveData::HintOnePlay, SaveData::SaleHint); break;
        case kExitLink:
            StoreNumber(row, ServerUrlButtonUse2, row.int1);
            ServerButtonTitleString2.Set(row.string1);
            ServerButtonUrlString2.Set(row.string2);
            ServerButtonTitleStringEN2.Set(row.string3);
            break;
        case kOnlineState:
            StoreNumbers(row, SaveData::OnlineServerVersion, SaveData::OnlineMaintenance);
            // This row passes over int3, so the preference cannot join the call above, which would
            // give it int3 instead of int4.
            StoreNumber(row, SaveData::OnlineBannarActive, row.int4);
            emit events.maintenanceReceived({row.string1, row.string2, row.string3});
            break;
        case kTitleReviewPrompt:
            StoreNumbers(row, TitleRateDialogShowCount, TitleRateDialogActive);
            TakePromptTexts(row, RateDialogTitleJP4, RateDialogMessageJP4, RateDialogRateButtonJP4);
            break;
        case kSetUp: SaveData::SetUpSelection = row.int1; break;
        case kDoubleMoves:
            StoreNumbers(row, DoublePointSend, DoublePointLimit, DoubleHandtFix);
            // Stored as the text came; GetDoublePointTime deals with one that is no number.
            DoublePointTime.Set(row.string1);
            break;
        case kMatching: StoreNumbers(row, MatchingTimeOutTime, MatchingNewSystem); break;
        case kMatchingEscape:
            // The numbers used from this row begin at int2, so each is named instead of going
            // through StoreNumbers.
            StoreNumber(row, OnlineMatchingForceEscapeUse, row.int2);
            StoreNumber(row, OnlineMatchingForceEscapeTime, row.int3);
            StoreNumber(row, OnlineMatchingRevUse, row.int4);
            break;
        case kDensho: StoreNumbers(row, DenshoEnableTurn, DenshoSituationUse); break;
        // The row gives the switch for use first, the reverse of their order in ServerSave.
        case kRankings: StoreNumbers(row, RankingUseSetting, RankingSendSetting); break;
        case kNotice:
            emit events.noticeReceived(row.int1 == 1, row.int2, {row.string1, row.string2, row.string3});
            break;
        case kUpdateContents:
            emit events.updateContentsReceived(row.int1 == 1, row.string1,
                                               {row.string2, row.string3, row.string4});
            break;
        case kEventTicker: StoreNumber(row, UserEventHistoryLog, row.int1); break;
        case kTitleButtons: StoreNumbers(row, TitleGameButtonType, OnlineStatusButton); break;
        case kMatchingAndSignIn:
            StoreNumbers(row, OnlineMatchingRateSelectUse, OnlineMatchingRateSelectDiff,
                         OnlineMatchingRateSelectLastUser);
            StoreNumber(row, SocialManagerActive, row.int5);
            break;
        case kTags:
            StoreNumbers(row, OnlineTagUse, OnlineTagLikeGetNum);
            OnlineTagEnableVersion.Set(row.string1);
            break;
        case kAdShares:
            // Only the first such row goes on to the draw. Without the flag, the second answer of
            // a fetch would draw again and could flip a switch already in use.
            if (std::exchange(AdInitedFlg, true)) break;
            StoreNumbers(row, MopubBannerUse, MopubInterstitialUse, MopubInterstitialPercent);
            break;
        case kReconnection:
            OnlineForceReconnectUse = row.int1;
            // Recording takes the number from memory, so the assignment has to come first.
            RecordOnlineForceReconnectUseSave();
            // Seconds; 0 or below switches that check off.
            OnlineGameParameter::FRMoveTe = static_cast<float>(row.int2);
            OnlineGameParameter::FRCheckAlive = static_cast<float>(row.int3);
            StoreNumber(row, KestrelWaitFrameCount, row.int4);
            break;
    }
}

}  // namespace
