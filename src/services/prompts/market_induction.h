#pragma once

#include "app/ui/dialog_open_close.h"
#include "platform/run_long.h"

// Offers, once in a run, the newer version that the server has announced. UpdateOffer.qml is its look.
class MarketInduction : public Behaviour {
    Q_OBJECT
    SCENE_REF(DialogOpenClose, dialogObject)
    SCENE_REF(SceneObject, closeButton)
    VIEW_PROPERTY(QString, titleSubText, TitleSubText, QString())

public:
    // The next frame of a screen with the prompt acts on these.
    static void DataSet(const QString& serverAppVer, const QString& serverAppMessage,
                        const QString& serverAppMessageEN, int serverAppShow, int serverAppForce);

    // The prompt stays open, so that a forced update cannot be passed.
    Q_INVOKABLE void YesButton();
    Q_INVOKABLE void NoButton() { dialogObject->SetActive(false); }

protected:
    void Step(float frameTime) override;

private:
    void DialogCheck();

    static inline QString ServerAppVer = "1.0.0";
    static inline QString ServerAppMessage = "更新があります";
    static inline QString ServerAppMessageEN = "There is update data on Google Play.";
    static inline int ServerAppShow = 0;
    static inline int ServerAppForce = 0;
    static inline bool ShowStart = false;  // a check is due
    static inline bool ShowFlg = false;    // it has opened in this run
    static inline const RunLong fresh{ServerAppVer,  ServerAppMessage, ServerAppMessageEN,
                                      ServerAppShow, ServerAppForce,   ShowStart,
                                      ShowFlg};
};
