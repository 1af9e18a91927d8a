#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include "platform/routine.h"

class QQuickItem;
class QQuickWindow;

// The back key and the one pointer, as each frame sees them.
class Input : public QObject {
    Q_OBJECT

public:
    explicit Input(QQuickWindow* window);
    ~Input() override;
    static Input& Instance();

    // Each is true for the one frame after the event.
    static bool BackKeyDown(const QObject* asker = nullptr) {
        return Instance().thisFrame.backKey && Instance().backKeyOwner == asker;
    }
    static bool PointerDown() { return Instance().thisFrame.pointerDown; }
    static bool PointerUp() { return Instance().thisFrame.pointerUp; }

    static bool PointerHeld() { return Instance().held; }
    // In world units: from the centre of the canvas, y up.
    static QPointF PointerPosition() { return Instance().position; }

    // The items under a world point that would take a tap there, from the top down.
    static QList<QQuickItem*> ItemsAt(QPointF worldPoint);
    // Whether the player sees `item`, one that takes the taps at its centre: it is on screen, and a tap there
    // would reach it or what lies in it. Whatever stands above it (a dialog, a sheet, a cover over every
    // screen) hides it, of whichever kind it is and whoever opened it.
    static bool InSight(const QQuickItem* item);

    // While this object lives, only it sees the back key.
    QPointer<QObject> backKeyOwner;

signals:
    // Any button that is not silent has been clicked.
    void buttonClicked();

private:
    struct Events {
        bool backKey = false;
        bool pointerDown = false;
        bool pointerUp = false;
    };

    bool eventFilter(QObject* window, QEvent* event) override;

    Events coming;
    Events thisFrame;
    bool held = false;
    QPointF position;
};

// Frames in which `item` is in sight (Input::InSight), until they add up to `seconds`; 0 waits for the next
// one. Time under a cover does not count, so what is shown for a time is seen for all of it. The wait ends
// when the item is gone.
Routine::Wait SecondsInSight(QPointer<const QQuickItem> item, double seconds);
