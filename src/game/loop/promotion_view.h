#pragma once

#include "platform/scene_object.h"
#include "rules/koma.h"

// Asks whether a piece is to promote; PromotionDialog.qml is its look.
class PromotionView : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, plainSprite, PlainSprite, QString())
    VIEW_PROPERTY(QString, promotedSprite, PromotedSprite, QString())

public:
    enum Answer { Yes, No, Cancel };
    Q_ENUM(Answer)

    // The choice that stands out; Cancel for neither.
    VIEW_PROPERTY(Answer, suggestion, Suggestion, Cancel)

    // Replaces a question that is still open.
    void Ask(KOMAINF koma, std::function<void(Answer)> onAnswer);
    Q_INVOKABLE void Choose(PromotionView::Answer answer);

private:
    std::function<void(Answer)> onAnswer;
};
