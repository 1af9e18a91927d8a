#pragma once

#include "platform/preferences.h"
#include "services/shop/diamond_exchange_manager.h"

// The two ways to pay for a hint: diamonds, or a video once in twelve hours. HintDialogs.qml is its look.
class HintOffer : public Behaviour {
    Q_OBJECT
    SCENE_REF(DiamondExchangeManager, exchange)
    // The question whether to watch the video.
    SCENE_REF(SceneObject, videoConfirmation)
    // Tells of the video hint until it has been closed once.
    SCENE_REF(SceneObject, videoHintAppeal)
    // The time until the next video as "hh:mm:ss"; empty when one may be watched.
    VIEW_PROPERTY(QString, coolDown, CoolDown, QString())

public:
    static inline const StoredTime HintVideoLastUseTime{"HintVideoLastUseTimeSave"};
    static inline const Preference<bool> HintVideoAppeal = DeclaredSwitch("HintVideoAppealSave");

    // A video has been watched; this also closes the dialogs.
    void StartCoolDown();
    // The game is over, or gives no hints.
    void Withdraw();
    Q_INVOKABLE void DeleteVideoHintAppeal();

protected:
    void Start() override { videoHintAppeal->SetActive(!withdrawn && !HintVideoAppeal.Get()); }
    void Step(float frameTime) override;

private:
    void CloseDialogs();

    bool withdrawn = false;
};
