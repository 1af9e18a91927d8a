#pragma once

#include "platform/behaviour.h"
#include "platform/views/image_view.h"

// Tints the whole screen, above the scene with which it goes.
class ScreenFadeManager : public Behaviour {
    Q_OBJECT

public:
    using OnComplete = std::function<void()>;

    // The current scene's; made at its first use.
    static ScreenFadeManager& Instance();

    // A fade stops the one that is running, whose callback is dropped. A time of 0 or less ends at once.
    void FadeIn(float time, QColor color, OnComplete callBack);
    void FadeOut(float time, QColor color, OnComplete callBack);

    // How much of the tint covers the screen, from 0 to 1.
    double Coverage() const { return cover->opacity(); }

protected:
    void Awake() override;

private:
    void StartFade(float time, QColor color, double from, double to, OnComplete callBack);
    Routine FadeUpdate(float time, double from, double to, OnComplete callBack);

    static inline QPointer<ScreenFadeManager> mInstance;

    ImageView* cover = nullptr;
    RoutineHandle sequence;
};
