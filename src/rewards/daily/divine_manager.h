#pragma once

#include "platform/behaviour.h"
#include "rewards/prize/prize_view.h"

// The fortune slips: one draw after each cool-down, and the same prize once more for a video.
class DivineManager : public Behaviour {
    Q_OBJECT
    // The box being shaken and the slip unrolling; each calls back when it has played.
    SCENE_REF(SceneObject, divineAnimation2)
    SCENE_REF(SceneObject, divineAnimation3)
    SCENE_REF(SceneObject, itemDialog)
    SCENE_REF(PrizeView, itemView)
    SCENE_REF(SceneObject, videoConfirmDialog)
    SCENE_REF(SceneObject, videoResultDialog)
    SCENE_REF(PrizeView, videoItemView)
    // Seconds taken off the cool-down.
    SCENE_VALUE(int, videoTimeCorrect, 0)

    VIEW_PROPERTY(bool, isDraw, IsDraw, false)
    // The time left, or that a draw is ready.
    VIEW_PROPERTY(QString, statusText, StatusText, QString())
    // The row of the prize table that was drawn last, from the commonest.
    VIEW_PROPERTY(int, divNum, DivNum, 0)

public:
    // The row that a ticket from 0 to 99 draws.
    static int RowOfTicket(int ticket);

    Q_INVOKABLE void DirectDivineButton();
    Q_INVOKABLE void Animation3Start();
    Q_INVOKABLE void ItemDialogOpen();
    // A draw that is left before its end gives nothing and stays available.
    Q_INVOKABLE void AbandonDraw();
    Q_INVOKABLE void VideoShow();
    Q_INVOKABLE void KujiDebug();

protected:
    void Step(float frameTime) override;

private:
    void RouletVideoTimerCheck();
    void Gift(PrizeView* view);
    void VideoResult();

    std::optional<Prize> lastDivine;
    bool videoShown = false;
};
