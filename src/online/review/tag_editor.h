#pragma once

#include "online/review/review_tags.h"

// Makes a tag, or overwrites an own one: a comment, and the moves that are played from the position on show.
// TagEditorViews.qml is its look.
class TagEditor : public Behaviour {
    Q_OBJECT
    SCENE_REF(OnlineKansouGameController, game)
    SCENE_REF(ReviewTags, tags)
    SCENE_REF(InputFieldView, tagCommentIf)
    SCENE_REF(SceneObject, tagSendResultDialog)
    // The moves so far, each with its `number`, its `koma` and its `text`, which carries markup.
    VIEW_PROPERTY(QVariantList, tagProcessList, TagProcessList, QVariantList())
    // No further move fits.
    VIEW_PROPERTY(bool, full, Full, false)

public:
    static constexpr int kMostMoves = 9;

    Q_INVOKABLE void CreateTagButton() { game->StartTagEditing(); }
    Q_INVOKABLE void TagChangeButton();
    // Takes back the last move.
    Q_INVOKABLE void TagResetButton();
    Q_INVOKABLE void SaveTagButton();
    Q_INVOKABLE void TagQuitButton() { game->ReturnKifuPlayMode(); }

protected:
    void Awake() override;

private:
    void TagProcessSet();
    Routine TakeBack();

    // The tag that is being overwritten.
    std::optional<OnlineTagDto> tagChange;
    RoutineHandle takingBack;
};
