#pragma once

#include <functional>

#include "app/ui/choice_view.h"
#include "platform/views/dropdown_view.h"

// The opponent, side and handicap of the next game, in the lobby and on the result sheet. Every change is
// kept before it shows; one that cannot be leaves the stored choice shown, and the screen says why.
// GameChoiceRows.qml is its look.
class GameChoices : public SceneObject {
    Q_OBJECT
    SCENE_REF(DropdownView, cpuLevelDd)
    SCENE_REF(ChoiceView, senteTypeButtonCover)
    SCENE_REF(DropdownView, cpuTeaiDropdown)
    // The covers of the level and of the side.
    VIEW_PROPERTY(bool, cpuCover, CpuCover, false)
    VIEW_PROPERTY(bool, tebanCover, TebanCover, false)
    // The sides of a handicap game have other names.
    VIEW_PROPERTY(bool, handicapped, Handicapped, false)

public:
    // Shows the saved choices and sets the players from them.
    void Refresh();

    Q_INVOKABLE void CPUlevelChenge();
    Q_INVOKABLE void SenteTypeChenge(int index);
    Q_INVOKABLE void SenteTypeChengeNew();
    Q_INVOKABLE void CpuTeaiDropdownChange();

signals:
    void refreshed();

private:
    void Keep(const std::function<void()>& choice);
};
