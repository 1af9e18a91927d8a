#pragma once

#include "tsume/help/help_game_controller.h"

// The help: how each piece moves, and the rules page by page.
class HelpManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(HelpGameController, helpGameController)
    // One for each rule page, in their order.
    SCENE_LIST(SceneObject, rulePagePictureList)
    // The rules are shown, not the pieces.
    VIEW_PROPERTY(bool, helpMode, HelpMode, false)
    VIEW_PROPERTY(int, nowSelectKomaInf, NowSelectKomaInf, EMPTY)
    VIEW_PROPERTY(QString, pageText, PageText, QString())
    // The text of the piece or of the rule, whichever is shown.
    VIEW_PROPERTY(QString, heading, Heading, QString())
    VIEW_PROPERTY(QString, body, Body, QString())

public:
    Q_INVOKABLE void HelpSelectTap(int komaInf);
    Q_INVOKABLE void HelpModeChangeButton();
    // The pages go round.
    Q_INVOKABLE void RuleCountChange(int move);

protected:
    void Start() override;

private:
    void RuleSet();
    void ShowText();

    int rulePage = 0;
};
