#pragma once

#include "platform/views/button_view.h"

// Repeats longPress while it is held; its ordinary click still comes on release.
class ButtonExtention : public ButtonView {
    Q_OBJECT
    SCENE_VALUE(float, longPressIntervalSeconds, 0.1f)

public:
    bool isEnabledLongPress = true;

signals:
    void longPress();

protected:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void Step(float frameTime) override;

private:
    float firstLongPressIntervalSeconds = 0;
    float pressingSeconds = 0;
    bool isPressing = false;
};

// Clicks when the pointer goes up near where it went down, even outside the button or in a scrolling list.
class ButtonRectSet : public ButtonView {
    Q_OBJECT

public:
    static constexpr double rangeSize = 40;

protected:
    void OnPointerDown() override;
    void OnPointerClick() override {}
    void Step(float frameTime) override;

private:
    QPointF mousePos;
    bool isPressing = false;
};

// A button through which every tap passes.
class UIIgnoreHit : public ButtonView {
    Q_OBJECT

public:
    bool contains(const QPointF& /*point*/) const override { return false; }
};

// Runs `action` when a press comes close to the release before it.
class UIButtonCustom : public ButtonView {
    Q_OBJECT

public:
    static constexpr double MAX_DISTANCE = 20;

    std::function<void()> action;

protected:
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    bool downFlg = false;
    QPointF startPosition;
};
