#pragma once

#include "online/results/result_my_page.h"

// Books the games that were interrupted and cannot be resumed, each once and as a loss.
class ResumeSequence : public Behaviour {
    Q_OBJECT
    SCENE_REF(ResultMyPage, resultMyPage)

public:
    static inline QPointer<ResumeSequence> Instance;
    // An online game has been settled in this run; the title then keeps its prompts back.
    static inline bool SequenceActive = false;

    // Leaves what the settling of a rated game needs, should the player not come back to it.
    static void Mark(const OnlineDto& enemy);
    static void ClearMarks();

    void Resume();

signals:
    void ratingChanged();

protected:
    void Awake() override { Instance = this; }

private:
    void GameRecordOnline();
    static void GameRecord();
};
