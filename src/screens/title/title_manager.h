#pragma once

#include "platform/behaviour.h"

class BasicSettingManager;
class DialogOpenClose;
class TagLikeCoins;
class UpdateContentsDialog;

// The home menu: it prepares the game each time that it opens, reacts to the announcement of the day's time
// and leads to every other screen. What a feature keeps on the title is a component of its own that follows
// the signals below.
class TitleManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(DialogOpenClose, gameEscapeDialog)
    // The back key does nothing while it is open.
    SCENE_REF(SceneObject, tutorialDialog)
    SCENE_REF(SceneObject, rankingButton)
    SCENE_REF(UpdateContentsDialog, updateContentsDialog)
    SCENE_REF(TagLikeCoins, tagLikeCoins)
    OPTIONAL_SCENE_REF(BasicSettingManager, basicSettingManager)
    // The player's rank and rating.
    VIEW_PROPERTY(QString, standing, Standing, QString())

public:
    static QString GeneratePassword(int length);

    Q_INVOKABLE void NormalTaikyoku();
    Q_INVOKABLE void PracticeNormalTaikyoku();
    Q_INVOKABLE void Setting();
    Q_INVOKABLE void MoveBeginnerSettingScene();
    Q_INVOKABLE void Record();
    // Collects the coins for likes instead while any are waiting.
    Q_INVOKABLE void KifuPlay();
    Q_INVOKABLE void Help();
    Q_INVOKABLE void JosekiLearnSetUpButton();
    Q_INVOKABLE void MyPageButton();
    Q_INVOKABLE void AvatarShopButton();
    Q_INVOKABLE void OnlineRankingButton();
    Q_INVOKABLE void GameEscalpe();
    Q_INVOKABLE void ShowStanding();

signals:
    // The title has done its own part of opening.
    void opened();
    // The server's time has come, or the device's in its place; once for each opening.
    void loginAnnounced();

protected:
    void Awake() override;
    void Start() override;
    void Step(float frameTime) override;

private:
    void AnswerBackKey();
    void ShowRankingButton();
};
