#pragma once

#include "online/review/online_kansou_game_controller.h"

// The tags of the reviewed game: choosing one, showing it, and liking, hiding or deleting it.
// ReviewTagViews.qml is its look.
class ReviewTags : public Behaviour {
    Q_OBJECT
    SCENE_REF(OnlineKansouGameController, game)
    SCENE_REF(DropdownView, tagSelectDropdown)
    // Says that a tag's moves are illegal.
    SCENE_REF(SceneObject, refusalDialog)
    SCENE_REF(SceneObject, deletedDialog)
    // The server has switched tags on, and knows the game.
    VIEW_PROPERTY(bool, available, Available, false)
    // These tell of the current tag: the one shown, or else the one chosen.
    VIEW_PROPERTY(bool, own, Own, false)
    VIEW_PROPERTY(bool, likeable, Likeable, false)
    VIEW_PROPERTY(bool, hideable, Hideable, false)
    VIEW_PROPERTY(QString, authorText, AuthorText, QString())
    VIEW_PROPERTY(QString, commentText, CommentText, QString())

public:
    // How long the news of a saved or deleted tag stays before the review reopens.
    static constexpr double kNoticeSeconds = 2;

    const std::optional<OnlineTagDto>& Current() const { return current; }

    Q_INVOKABLE void NowTagDtoSet();
    Q_INVOKABLE void TagShowButton();
    Q_INVOKABLE void TagShowQuitButton();
    Q_INVOKABLE void TagLikeButton();
    Q_INVOKABLE void TagNGButton();
    Q_INVOKABLE void TagDeleteButton();

protected:
    void Start() override;

private:
    void ListTags(const QList<OnlineTagDto>& answer);
    void MakeCurrent(const OnlineTagDto& tag);

    QList<OnlineTagDto> tagDtoList;
    std::optional<OnlineTagDto> current;
    bool isTagDelete = false;
};
