#pragma once

#include "game/review/review_controller.h"
#include "online/review/online_review_entry.h"

// The scene OnlineKansouGame: the review of a game that the server keeps. Such a record has no evaluations.
// Its tags are the work of ReviewTags and TagEditor, which records a tag's moves as resumed play.
class OnlineKansouGameController : public ReviewController, public OnlineReviewEntry {
    Q_OBJECT
    VIEW_PROPERTY(bool, tagShowMode, TagShowMode, false)
    VIEW_PROPERTY(bool, tagEditMode, TagEditMode, false)

public:
    // Resumes play between two persons, for a line that no rule ends.
    void StartTagEditing();
    // Those made since play was resumed.
    std::span<const Te> ResumedMoves() const { return std::span(log).subspan(FixedMoves()); }
    void Reopen(int startTurn);

    Q_INVOKABLE void ReturnKifuPlayMode() { Reopen(kifuPlayTurn()); }
    Q_INVOKABLE void Retry() { Reopen(0); }
    Q_INVOKABLE void ReturnButton();
    Q_INVOKABLE void NormalTikyokuSetup();
    Q_INVOKABLE void OnlineRecordScene();

    void Flip() override;
    int GameEnd(int loser, bool resignation, bool sennchite) override;

protected:
    void StartStep() override;
    void PlayerTypeInitialize() override;
    void DisplaySetUp() override;
    bool IsViewerSente() const override { return AreBothPersons() ? !flipSub : IsPerson(0); }
    bool BackKeyOpensSettings() const override { return PlayMode() && !TagEditMode() && !gameEnd; }

private:
    // White sits at the bottom. Unlike FlipMode it lasts through the start of resumed play.
    bool flipSub = false;
    // The players of resumed play have been chosen.
    bool restart = false;
};
