#pragma once

#include "platform/behaviour.h"

// A panel that slides between two local positions and answers the back key.
class AnimationDialog : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(QPointF, openPosi, QPointF())
    SCENE_VALUE(QPointF, closePosi, QPointF())
    SCENE_VALUE(float, animationTime, 0.5f)
    // Off makes it jump. A sliding panel ignores requests while it moves, so a second handler of the same
    // back key does not undo the first.
    SCENE_VALUE(bool, animationActive, true)
    // Shown from the start of the opening to the end of the closing.
    SCENE_LIST(SceneObject, openActiveObjes)
    VIEW_PROPERTY(bool, open, IsOpen, false)

public:
    // While it answers true the back key does not open the panel. The game screen sets it.
    std::function<bool()> mayOpen;

    Q_INVOKABLE void Open() { MoveTo(true); }
    Q_INVOKABLE void Close() { MoveTo(false); }
    bool IsAnimating() const { return slide.IsRunning(); }

protected:
    void Start() override;

private:
    void MoveTo(bool opened);
    Routine Slide(bool opened);
    void ShowCompanions(bool shown);

    RoutineHandle slide;
};
