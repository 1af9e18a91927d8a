#pragma once

#include <QEasingCurve>

#include "platform/behaviour.h"

// The course of one property through a clip.
class Track : public QObject {
    Q_OBJECT
    // The animator's target when none is given, which lets several animators share a clip.
    OPTIONAL_SCENE_REF(QObject, target)
    SCENE_VALUE(QString, property, QString())
    SCENE_VALUE(QList<qreal>, values, QList<qreal>())
    // Where each value stands, from 0 to 1; evenly spread when empty.
    SCENE_VALUE(QList<qreal>, times, QList<qreal>())
    // Between each value and the next.
    SCENE_VALUE(QEasingCurve, easing, QEasingCurve::Linear)

public:
    double ValueAt(double progress) const;
};

//     AnimationClip { name: "Pop"; duration: 0.3; Track { property: "scale"; values: [0, 1.1, 1] } }
class AnimationClip : public QObject {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "tracks")
    SCENE_VALUE(QString, name, QString())
    SCENE_VALUE(float, duration, 1)
    SCENE_VALUE(bool, loop, false)
    SCENE_LIST(Track, tracks)
};

// Plays clips on its target, for animations that a controller starts, times or waits for. Being enabled
// starts its current clip again. (What only decorates is a plain QML animation.)
class AnimatorView : public Behaviour {
    Q_OBJECT
    // Its parent when none is given.
    OPTIONAL_SCENE_REF(QObject, target)
    // The current clip; giving one starts it.
    Q_PROPERTY(AnimationClip* controller READ Controller WRITE SetController FINAL)
    // The clips that Play knows by name.
    SCENE_LIST(AnimationClip, clips)
    SCENE_VALUE(float, speed, 1)
    // The share of the clip that is shown, from 0 to 1, for looks that bind to it.
    VIEW_PROPERTY(double, progress, Progress, 0)

public:
    AnimationClip* Controller() const { return controller; }
    void SetController(AnimationClip* clip);

    Q_INVOKABLE void Play(const QString& clipName);
    Q_INVOKABLE void Restart() { SetController(controller); }
    Q_INVOKABLE void Stop() { playing = false; }
    bool IsPlaying() const { return playing && controller && (controller->loop || normalizedTime < 1); }

    // Time played over the clip's duration; it goes on past 1.
    double NormalizedTime() const { return normalizedTime; }

signals:
    // The clip has played through, or a looping one has come round.
    void finished(const QString& clipName);

protected:
    void OnEnable() override { Restart(); }
    void Step(float frameTime) override;

private:
    void Show(double share);

    QPointer<AnimationClip> controller;
    double normalizedTime = 0;
    bool playing = false;
};
