#pragma once

#include "game/loop/game_move_controller.h"
#include "game/normal/hint_offer.h"
#include "game/normal/rate_prompt.h"
#include "game/setup/game_choices.h"
#include "game/setup/taikyoku_set_up_manager.h"
#include "kifu/store/taikyoku_log.h"
#include "platform/run_long.h"

// The scene NormalGame: a person against a computer level, or two persons on one device.
class GameController : public GameMoveController, public TaikyokuSetUpManager {
    Q_OBJECT
    SCENE_REF(HintOffer, hintOffer)
    SCENE_REF(RatePrompt, rateDialog)
    // On the result sheet.
    SCENE_REF(GameChoices, rematchChoices)
    SCENE_REF(TextView, resultWinRateText)
    SCENE_REF(SceneObject, kansouButton)

public:
    static inline bool& DebugMode = SaveData::DebugMode;
    static inline bool& IsNormalGame = Kyokumen::isNormalGame;
    // For developers: no pause between turns.
    static inline bool SkipMode = false;
    static inline const RunLong fresh{SkipMode};

    int GameEnd(int loser, bool resignation, bool sennchite) override;
    void Flip() override;
    // Plays the move on the board and takes it back again.
    Routine HintDemonStration(Te te, std::function<void()> finish);

    Q_INVOKABLE void HintVideoShow();

    // The ways out of the result sheet.
    Q_INVOKABLE void KansousenMode();
    Q_INVOKABLE void RetryButton();
    Q_INVOKABLE void Retry();
    Q_INVOKABLE void SettingButton();

    // The developer panel.
    Q_INVOKABLE void DebugWin() { GameEnd(1 - gameProgram.gameSengo, false, false); }
    Q_INVOKABLE void DebugLose() { GameEnd(gameProgram.gameSengo, false, false); }
    Q_INVOKABLE void DebugSwitchOpponent();
    Q_INVOKABLE void DebugSwitchSpeed();
    Q_INVOKABLE void DebugSendKifu();

signals:
    // The moment for the prompts that may follow a game. `level` is -1 between two persons.
    void gameReported(int level, bool win, bool ratePromptShown);

protected:
    void Awake() override;
    void StartStep() override;
    void FrameStep(float frameTime) override;
    void OnApplicationPause(bool paused) override { paused ? GamePauseSet() : GamePauseClear(); }
    void OnApplicationQuit() override { GamePauseSet(); }

private:
    int Level() const { return AreBothPersons() ? kTwoPersons : cpuLevel.Get(); }
    TaikyokuLogData LogEntry(int logResult) const;
    void SendKifu(const KifuLocalUserData& record) const;
    void ResultDataSend(int outcome, int time, int unique) const;
    void ResultSettingInit();
    void RecordSet();
    void TeaiReset();
    Routine VideoHint();
    // An unfinished game may later be counted as lost.
    void GamePauseSet();
    static void GamePauseClear();

    std::optional<KifuData> kansouKifuData;
    // The side and level of the game just played.
    int tempTeban = 0;
    int tempLevel = 0;
};
