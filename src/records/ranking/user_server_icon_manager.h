#pragma once

#include "persistence/webapi/latest_request.h"
#include "persistence/wire/statistics_records.h"
#include "platform/behaviour.h"

// The avatars of other players who have dressed theirs up. AvatarGallery.qml is its look.
class UserServerIconManager : public Behaviour {
    Q_OBJECT
    // Each has a `name`, an `id` and an `icon`.
    VIEW_PROPERTY(QVariantList, cells, Cells, QVariantList())
    VIEW_PROPERTY(bool, loading, Loading, false)
    // The last call failed: an empty gallery then says that it could not be loaded, not that there is none.
    VIEW_PROPERTY(bool, failed, Failed, false)

public:
    static constexpr int kCells = 100;

    Q_INVOKABLE void GetLatest();
    Q_INVOKABLE void GetRandom();

protected:
    void OnEnable() override { GetLatest(); }

private:
    template <typename Call>
    void Ask(Call call);
    // Cells beyond the last of `users` keep what they show.
    void Fill(const QList<BM::RankingCustomUserDto>& users);

    LatestRequest request;
};
