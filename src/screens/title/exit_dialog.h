#pragma once

#include "platform/behaviour.h"
#include "platform/views/button_view.h"

// Lays out the quit dialog's buttons at each showing, with one of the server's links between them if it has
// any.
class ExitDialog : public Behaviour {
    Q_OBJECT
    SCENE_REF(ButtonView, urlButton)
    SCENE_REF(SceneObject, leftButton)
    SCENE_REF(SceneObject, rightButton)

public:
    Q_INVOKABLE void UrlButtonOpen();

protected:
    void OnEnable() override;

private:
    QString link;
};
