#pragma once

#include "platform/behaviour.h"
#include "platform/views/dropdown_view.h"

// A game against the last opponent, straight from the title, with a choice of handicap.
class QuickStart : public Behaviour {
    Q_OBJECT
    SCENE_REF(DropdownView, cpuTeaiDropdown)
    VIEW_PROPERTY(QString, opponent, Opponent, QString())

public:
    Q_INVOKABLE void CpuTeaiDropdownChange();
    Q_INVOKABLE void NormalGameStart();

protected:
    void Start() override { CpuTeaiDropdownInit(); }

private:
    void CpuTeaiDropdownInit();
};
