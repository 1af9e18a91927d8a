/*
 * Obtains the table of ad placements and draws from it by weight. StartUp() clears the earlier
 * state and asks the server; success and failure both lead to FinishLoading(), which tries the
 * fallbacks and settles the status before it emits OnLoaded. Listeners in a scene poll that status
 * instead. The advertising id is reported on its own path and does not hold up the table.
 */
#include "services/ads/ad_manager.h"

#include <QJsonArray>

#include "persistence/webapi/commerce_api.h"
#include "persistence/webapi/server_url.h"
#include "persistence/wire/string_format.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/sdk/measurement_sdks.h"
#include "services/ads/ad_views.h"

namespace BM::Ad {
namespace {

const Preference<QString> LastData{"AdManager.LastData"};
const Preference<bool> AdvertisingIdAccepted = DeclaredSwitch("BM.User.InsertAdvertisingId");

// A table without rows counts as missing, which gives the fallbacks their turn.
bool HasRows(const std::optional<AdJson>& table) { return table && !table->adList.isEmpty(); }

// The handler covers the whole body, so a stored copy that cannot be read counts as none and the
// next fallback is tried.
std::optional<AdJson> CachedTable() try {
    if (LastData.Get().isEmpty()) return {};
    return StringFormat::Deserialize<AdJson>(LastData.Get());
} catch (const Wire::Error&) {
    return {};
}

// A key that a row lacks becomes 0, false or an empty text, so a row without "active" is never
// drawn.
AdJson TableOf(const QJsonArray& rows) {
    AdJson table;
    for (const QJsonValue& row : rows) {
        table.adList.append({row["spot"].toInt(), row["type"].toInt(), row["active"].toBool(),
                             row["percent"].toInt(), row["language"].toString()});
    }
    return table;
}

void ReportAdvertisingId() {
    const QString id = InstallationService::Instance().AdvertisingId();
    const QString line =
        "AdManager Url : " + Url::Ad("InsertAdvertisingId") + "\nAdManager advertisingId : " + id;
    if (id.isEmpty() || AdvertisingIdAccepted.Get()) {
        return Log::Info(line + '\n' + QString::number(AdvertisingIdAccepted.Get()));
    }
    // The mark is set only in the reply, so an id whose request brought none is sent again at the
    // next start.
    InsertAdvertisingId(id, [line](const WebReply&) {
        AdvertisingIdAccepted.Set(true);
        (void)Preferences::Flush();  // a mark: a lost one sends the same id again
        Log::Info(line + "\nSuccess");
    });
}

}  // namespace

// An empty list admits every language. Otherwise one entry between commas must contain the
// language, in any case: "English,Japanese" admits "japanese". An entry with '!' never matches.
bool JudgeLanguage(const AdDto& row, const QString& systemLanguage) {
    return row.language.isEmpty() || std::ranges::any_of(row.language.split(','), [&](const QString& entry) {
               return !entry.contains('!') && entry.contains(systemLanguage, Qt::CaseInsensitive);
           });
}

AdManager& AdManager::Instance() {
    static AdManager manager;
    return manager;
}

void AdManager::StartUp() {
    // A run begins with no table and no views, whatever an earlier run of the game in this process left.
    adView.reset();
    _adStatus = Ad::AdStatus::Loading;
    AdViews::Forget();
    GetAdList(
        [this](const AdJson& reply) {
            LastData.Set(StringFormat::Serialize(reply));
            (void)Preferences::Flush();  // a copy: the next start fetches the table again
            Log::Info("AdManager Url : " + Url::Ad("GetAdList") + '\n' + LastData.Get());
            adView = reply;
            FinishLoading();
        },
        [this] { FinishLoading(); });
    ReportAdvertisingId();
}

void AdManager::FinishLoading() {
    const QJsonObject settings = Assets::Settings("Ad/AdManager");
    // The cache is allowed unless the settings say otherwise.
    if (!HasRows(adView) && settings["useLastData"].toBool(true)) {
        if (std::optional<AdJson> cached = CachedTable()) adView = std::move(cached);
    }
    const QJsonArray builtInRows = settings["useDefaultData"].toArray();
    if (!HasRows(adView) && !builtInRows.isEmpty()) adView = TableOf(builtInRows);
    // A table without rows still counts as loaded if no fallback replaced it; Judge() then finds
    // nothing in it.
    _adStatus = adView ? Ad::AdStatus::Loaded : Ad::AdStatus::FailedToLoad;
    emit OnLoaded();
}

std::optional<AdDto> AdManager::Judge(int spot, const std::optional<AdJson>& adInfomation) {
    if (!adInfomation) return {};
    float shareLeft = 100;
    for (const AdDto& row : adInfomation->adList) {
        if (!row.active || row.spot != spot || !JudgeLanguage(row, Device::SystemLanguage())) continue;
        // Each draw runs over the share still left, which keeps the percents absolute. With rows
        // of 30 and 50, the first is taken in 30 of 100 cases; the second is drawn from the
        // remaining 70 and gets 50 of them, and 20 end with no ad. Rows skipped above use up no
        // share.
        if (Random::Range(0.0f, shareLeft) <= row.percent) return row;
        shareLeft -= row.percent;
    }
    return {};
}

void AdManagerListener::Step(float) {
    const AdStatus status = AdManager::Instance().AdStatus();
    if (status == AdStatus::Loading) return;
    status == AdStatus::Loaded ? emit loaded() : emit failedToLoad();
    if (_loadedDestroy) Scenes::Destroy(this);
}

}  // namespace BM::Ad

REGISTER_QML_TYPE(BM::Ad::AdManagerListener)

#include "moc_ad_manager.cpp"
