/*
 * Declares the stage list's state and the calls that its view makes. A change of difficulty and a
 * turn of the page both end in ShowPage, which rewrites the same buttons, while a press is
 * followed from Step in each frame.
 */
#pragma once

#include "persistence/storage/save_data.h"
#include "platform/views/scroll_list_view.h"
#include "tsume/select/stage_node.h"

// The stages of one difficulty, a hundred to a page.
class StageSelectManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQmlComponent, stageNodePrefab)
    SCENE_REF(ScrollListView, scrollField)
    SCENE_REF(SceneObject, leftButton)
    SCENE_REF(SceneObject, rightButton)
    VIEW_PROPERTY(int, difficulty, Difficulty, SaveData::Easy)
    VIEW_PROPERTY(QString, difficultNameText, DifficultNameText, QString())
    VIEW_PROPERTY(QString, difficultNumText, DifficultNumText, QString())
    VIEW_PROPERTY(QString, stageRangeText, StageRangeText, QString())
    VIEW_PROPERTY(int, starSum, StarSum, 0)
    // The difficulties up to this one show a star, the others a lock; every one can be chosen.
    VIEW_PROPERTY(int, highestReleased, HighestReleased, SaveData::Easy)
    VIEW_PROPERTY(bool, hasStages, HasStages, true)

public:
    static constexpr int SplitNumber = 100;
    // Star totals from which a difficulty shows as released; they set highestReleased.
    static constexpr int NormalReleaseStarNum = 2;
    static constexpr int HardReleaseStarNum = 30;
    static constexpr int MasterReleaseStarNum = 100;

    Q_INVOKABLE void DifficultChange(int dif);
    // ShowPage clamps the page, so a step past either end stays where it is.
    Q_INVOKABLE void LeftButton() { ShowPage(nowPage - 1); }
    Q_INVOKABLE void RightButton() { ShowPage(nowPage + 1); }
    Q_INVOKABLE void Home();
    Q_INVOKABLE void TutorialTumeshogi();

protected:
    void Start() override;
    void Step(float /*frameTime*/) override { ButtonUpCheck(); }

private:
    void SetDifficultyInForce(int dif);
    void ShowPage(int page);
    void StageSelectButtonCreate();
    Routine RevealNextStage();
    void ButtonDown(StageNode* node);
    void ButtonUpCheck();

    // Holds SplitNumber buttons once Start has run; their order is the stage order within the
    // page.
    QList<StageNode*> stageNodeList;
    int nowPage = 1;
    // Null unless a press is waiting to be settled by ButtonUpCheck.
    StageNode* pressedNode = nullptr;
    QPointF downPositin;
};
