#pragma once

#include <QByteArray>

#include "ai/ai_base.h"
#include "ai/engine/m_layer.h"

// The player backed by the search engine, in levels 1 to 10; it also gives hints and the gauge's values. It
// searches the game that MLayer mirrors, so its owner reports every move there. Main thread only.
class KestrelAI : public AIBase {
public:
    KestrelAI() { usesBook = false; }
    // Stops a search that it started.
    ~KestrelAI() override;

    // Starts a new game in MLayer, with the current handicap.
    void Configure(int aiLevel) override;
    // Brings MLayer's game up to these moves, as a screen does by reporting each move; the start position is
    // that of the current handicap.
    void Follow(const Kyokumen& start, std::span<const Te> moves) override;
    // At most 90 while the engine is busy, whoever asked it; 100 once `bestTe` is final.
    int GetProgressRate() override;

    bool IsThinking() const { return m_Layer.m_fIsThinking; }
    // The value of the mirror's position for the side to move, once it is known. Until then, with
    // `runableThink`, it sets an idle engine to work on it: ask again in a later frame.
    std::optional<int> TryGetSituation(bool runableThink);

protected:
    Routine DetermineMove() override;

private:
    void CreateEngine();
    static QByteArray LoadJoseki();
    void StartThink();
    // Runs on the worker's thread.
    void OnMoveFind();

    MLayer& m_Layer = MLayer::Instance();
    bool awaitsEngine = false;
};
