#pragma once

#include "persistence/webapi/latest_request.h"
#include "platform/behaviour.h"
#include "records/statistics/record_figures.h"

// The online pages of the records screen. Each fills itself when the screen opens.

// The general figures, in the order of RecordFigures::OnlineOverview.
class RecodeDefaultText : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(QStringList, figures, Figures, QStringList())

protected:
    void Awake() override { SetFigures(RecordFigures::OnlineOverview()); }
};

// A table for ShareTable.qml, whose rows have a `name`, a `count`, a `share` and the `fill` of a bar.
class ShareTexts : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(QVariantList, rows, Rows, QVariantList())

protected:
    void Show(const std::vector<RecordFigures::Share>& shares);
};

class RecodeHishaText : public ShareTexts {
    Q_OBJECT

protected:
    void Awake() override { Show(RecordFigures::RookStyles()); }
};

class RecodeKomaText : public ShareTexts {
    Q_OBJECT

protected:
    void Awake() override { Show(RecordFigures::PieceUse()); }
};

// The leading openings: the player's own, or everybody's over some days.
class OpeningTexts : public ShareTexts {
    Q_OBJECT
    // The period of the figures on show; they stay when a request fails or finds nothing.
    VIEW_PROPERTY(int, nowDays, NowDays, kOwnFigures)

public:
    static constexpr int kOwnFigures = -1;
    static constexpr int kRows = 10;

    Q_INVOKABLE void UserText();
    Q_INVOKABLE void ChangeDays(int days);

protected:
    virtual void Fill(const QList<SenkeiRateDto>& /*counts*/) {}
    void Awake() override { UserText(); }

private:
    LatestRequest request;
};

class RecodeSenkeiCountText : public OpeningTexts {
    Q_OBJECT

protected:
    void Fill(const QList<SenkeiRateDto>& counts) override;
};

class RecodeSenkeiWinRateText : public OpeningTexts {
    Q_OBJECT

public:
    // Among all players, fewer wins say nothing about an opening.
    static constexpr int minRankValue = 10;

protected:
    void Fill(const QList<SenkeiRateDto>& counts) override;
};
