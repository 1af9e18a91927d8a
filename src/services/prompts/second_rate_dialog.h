#pragma once

#include "platform/run_long.h"
#include "platform/views/input_field_view.h"
#include "services/prompts/rate_dialog.h"

// Asks once, after a win, whether the player enjoys the game: a yes leads to the review prompt, a no to a
// comment for the makers. SatisfactionQuestion.qml is its look.
class SecondRateDialog : public SceneObject {
    Q_OBJECT
    // The question, the comment form and the thanks.
    SCENE_REF(SceneObject, dialog1)
    SCENE_REF(SceneObject, dialog2)
    SCENE_REF(SceneObject, dialog3)
    SCENE_REF(RateDialog, rateDialog)
    SCENE_REF(InputFieldView, inputField)
    VIEW_PROPERTY(QString, secondRateMeesageText, MessageText, QString())
    VIEW_PROPERTY(QString, secondRateButtonYText, YesText, QString())
    VIEW_PROPERTY(QString, secondRateButtonNoText, NoText, QString())

public:
    // Takes the server's switch, its number of games and its Japanese texts.
    static void DataSet(int use, int countMax, const QString& question, const QString& yes,
                        const QString& no);

    // `win` is the game's result code, 0 for a win. Returns whether the prompt has opened.
    bool Initialize(int win);

    Q_INVOKABLE void DialogPositive1();
    Q_INVOKABLE void Dialognegative1();
    Q_INVOKABLE void DialogPositive2();
    Q_INVOKABLE void Dialognegative2() { dialog2->SetActive(false); }
    Q_INVOKABLE void DialogPositive3() { dialog3->SetActive(false); }
    Q_INVOKABLE void DialogDebugButton() { Ask(); }

private:
    void Ask();

    static inline int ServerSecondRateUseFlg = 1;
    static inline int ServerSecondRateCountMax = 10;
    static inline QString secondRateMeesageString, secondRateButtonYString, secondRateButtonNoString;
    static inline const RunLong fresh{ServerSecondRateUseFlg, ServerSecondRateCountMax,
                                      secondRateMeesageString, secondRateButtonYString,
                                      secondRateButtonNoString};
};
