#pragma once

#include "platform/behaviour.h"
#include "platform/views/dropdown_view.h"

// What the title offers in developer mode: self-play, shortcuts, and buttons that reset or grant stored
// values.
class TitleDeveloperControls : public Behaviour {
    Q_OBJECT
    SCENE_REF(DropdownView, cpuLevelDd1)
    SCENE_REF(DropdownView, cpuLevelDd2)
    SCENE_REF(DropdownView, josekiDd)
    VIEW_PROPERTY(QString, cpuText, CpuText, QString())
    VIEW_PROPERTY(QString, rateChangeText, RateChangeText, QString())

public:
    Q_INVOKABLE void JosekiChange();
    Q_INVOKABLE void CPUlevelChenge1();
    Q_INVOKABLE void CPUlevelChenge2();
    Q_INVOKABLE void CpuModeChange();
    Q_INVOKABLE void RateChangeButton(int plus);

    Q_INVOKABLE void DiamonDebugButton();
    Q_INVOKABLE void SakinDebugButton();
    Q_INVOKABLE void DebugAvatarReset();
    Q_INVOKABLE void DebugAvatarAllBuy();
    // Each of these makes something available again at once.
    Q_INVOKABLE void DebugLogin();
    Q_INVOKABLE void DebugHintVideo();
    Q_INVOKABLE void DebugDailySaveReset();
    Q_INVOKABLE void DebugEventReset();

    // Shows the waiting overlay of online play.
    Q_INVOKABLE void DebugTips();
    Q_INVOKABLE void DebugShogiEngineDelete();
    Q_INVOKABLE void DebugMediationButton();
    Q_INVOKABLE void Debug_Kansousen();
    Q_INVOKABLE void TumeshogiSetUp();
    Q_INVOKABLE void KifuPlaySetUpDevelopMode();
    // Leaves developer mode.
    Q_INVOKABLE void DebugChangeDebug();

signals:
    // The rate and the rank were changed.
    void ratingChanged();

protected:
    void Start() override;

private:
    void JosekiSet();
    void CpuSet();
};
