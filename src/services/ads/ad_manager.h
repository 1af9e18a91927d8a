#pragma once

#include "persistence/wire/commerce_records.h"
#include "services/ads/ad_event.h"

namespace BM::Ad {

// Whether the row applies to a device of that language, given by its English name.
bool JudgeLanguage(const AdDto& row, const QString& systemLanguage);

// The placement table: which view serves each spot, and in what share. It is loaded once a run, from the
// server, or else from the last run's copy, or else from the settings "Ad/AdManager".
class AdManager : public QObject {
    Q_OBJECT

public:
    static AdManager& Instance();

    // Asks for the table and reports the advertising id, unless the server has it already.
    void StartUp();

    Ad::AdStatus AdStatus() const { return _adStatus; }
    const std::optional<AdJson>& AdView() const { return adView; }

    // A fresh weighted draw among the spot's rows. What their percents lack of 100 is the chance of none.
    std::optional<AdDto> Judge(int spot) const { return Judge(spot, adView); }
    static std::optional<AdDto> Judge(int spot, const std::optional<AdJson>& adInfomation);

signals:
    void OnLoaded();

private:
    void FinishLoading();

    std::optional<AdJson> adView;
    Ad::AdStatus _adStatus = Ad::AdStatus::Loading;
};

// Tells its scene, in every frame, that loading the table has ended.
class AdManagerListener : public Behaviour {
    Q_OBJECT
    // Tells it only once.
    SCENE_VALUE(bool, _loadedDestroy, false)

signals:
    void loaded();
    void failedToLoad();

protected:
    void Step(float frameTime) override;
};

}  // namespace BM::Ad
