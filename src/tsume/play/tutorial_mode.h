#pragma once

#include "game/board/panel_node.h"
#include "tsume/play/problem_mode.h"
#include "tsume/play/tutorial_text_dialog.h"

// The guided problem: each turn waits for its explanation, and only the move of the answer can be played.
class TutorialMode : public ProblemMode {
    Q_OBJECT
    SCENE_REF(TutorialTextDialog, tutorialTextDialog)
    // Dims the squares; it is their sibling, and what matters is raised above it.
    SCENE_REF(SceneObject, tutorialFilter)
    // Holds the markers, and is kept on whatever is to be tapped next.
    SCENE_REF(SceneObject, markerParent)

public:
    void Begin() override;
    void Finish(bool solved) override;

    // Runs `startTurn` once the explanation of this turn has been read.
    void HoldTurn(std::function<void()> startTurn);
    void AllowOnlyTheAnswer();
    // Raises the piece to move and, once it is selected, its destination.
    void TutorialWrite();
    void ClearGuidance();

protected:
    void Step(float frameTime) override;
    void OnDestroy() override;

private:
    PanelNode* tutorialMarkNode = nullptr;
    PanelNode* destination = nullptr;
};
