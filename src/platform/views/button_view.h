#pragma once

#include <QColor>

#include "platform/behaviour.h"

// An area that answers taps. By itself it is invisible; PushButton.qml and its kin give it a look.
class ButtonView : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString())
    VIEW_PROPERTY(QString, sprite, Sprite, QString())
    // A button that is not interactable still keeps taps from what lies behind it.
    VIEW_PROPERTY(bool, interactable, Interactable, true)
    // Held, with the pointer inside.
    VIEW_PROPERTY(bool, down, Down, false)
    // Clicks without the button sound.
    SCENE_VALUE(bool, silent, false)

public:
    ButtonView();

    // The shade of its present state, to multiply a picture with.
    QColor StateTint() const;

    // Replaces the handler that code has given before; the scene's own onClicked stays.
    void SetOnClick(std::function<void()> handler) { onClick = std::move(handler); }

signals:
    void clicked();
    void pressed();
    void released();

protected:
    virtual void OnPointerDown();
    // Also when a list takes the pointer away to scroll.
    virtual void OnPointerUp();
    virtual void OnPointerClick();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    std::function<void()> onClick;
    bool held = false;
};
