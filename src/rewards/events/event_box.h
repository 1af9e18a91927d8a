#pragma once

#include "platform/views/button_view.h"
#include "rewards/events/event_box_state.h"

// One drawer of the box.
class EventBoxItem : public ButtonView {
    Q_OBJECT

public:
    // Closed; just opened; opened at an earlier showing; closed and only on view.
    enum StatusType { Normal, Open, Empty, Title };
    Q_ENUM(StatusType)

    VIEW_PROPERTY(StatusType, statusType, Status, Title)
};

// The box of 25 drawers, of which each showing lets one be opened; EventChest.qml gives it its look.
class EventBox : public SceneObject {
    Q_OBJECT
    SCENE_REF(QQmlComponent, eventBoxItem)
    SCENE_REF(QQuickItem, grid)

public:
    // Replaces the drawers of an earlier showing.
    void Initialize(const EventBoxState::Flags& slotArray, bool isTitle);
    // Lets another one be opened.
    void BoxReset() { IsOpened = false; }

signals:
    void slotOpened(int slotId);

private:
    void Open(int slotId);

    QList<EventBoxItem*> eventBoxItemList;
    bool IsOpened = false;
};
