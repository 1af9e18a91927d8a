#pragma once

#include "tsume/play/problem_mode.h"

// A numbered stage: a clear opens the next one and keeps the best time, and every attempt is reported.
class StageMode : public ProblemMode {
    Q_OBJECT
    VIEW_PROPERTY(bool, cleared, Cleared, false)
    // The stage has been cleared, and it is not the last.
    VIEW_PROPERTY(bool, mayGoOn, MayGoOn, false)
    VIEW_PROPERTY(QString, bestTimeText, BestTimeText, QString())
    // The share of all players' attempts that succeeded.
    VIEW_PROPERTY(QString, winRateText, WinRateText, "-")

public:
    // As in "73 %"; "-" when the counts give no share.
    static QString RateText(int failures, int attempts);

    void Begin() override;
    void Finish(bool solved) override;
    Q_INVOKABLE void NextStage();

private:
    // False once the player has been told that the clear could not be stored.
    bool RecordClear();
    void ResultDataSend(bool lose) const;
    // All players' share, to which this attempt is added when `report` holds.
    void WinRateShow(bool lose, bool report);
};
