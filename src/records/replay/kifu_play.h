/*
 * Replays the game that KifuPlaySetUpManager holds, after a first pass through all its moves for
 * the graph.
 */
#pragma once

#include "records/local/kifu_play_set_up_manager.h"
#include "records/local/replay_controller.h"

// The scene KifuPlay: a stored game, move by move.
class KifuPlay : public ReplayController {
    Q_OBJECT
    VIEW_PROPERTY(QString, recordTitle, RecordTitle, QString())

public:
    // References, not copies: a change here is a change in KifuPlaySetUpManager.
    static inline std::optional<KifuData>& kifuData = KifuPlaySetUpManager::replayData;
    static inline int& id = KifuPlaySetUpManager::replayId;

protected:
    void StartStep() override;
    void OnReplayed() override;

private:
    void EvaluateWholeGame();
};
