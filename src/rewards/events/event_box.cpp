/*
 * Fills the box with drawers and lets one be opened for each showing. Initialize() sets their
 * looks from the stored flags; a tap leads to Open(), which marks the drawer and reports its slot
 * by signal.
 */
#include "rewards/events/event_box.h"

#include "platform/log.h"
#include "platform/scenes.h"

void EventBox::Initialize(const EventBoxState::Flags& slotArray, bool isTitle) {
    IsOpened = false;
    for (int slot = 0; slot < EventBoxState::kSlots; ++slot) {
        // Drawers are created only while the list is short of them, and later calls reuse them, so
        // each click handler is attached once.
        if (slot == eventBoxItemList.size()) {
            auto* drawer = Scenes::Instantiate<EventBoxItem>(eventBoxItem, grid);
            drawer->setObjectName(QString("EventItemBox %1").arg(slot + 1));
            drawer->SetOnClick([this, slot] { Open(slot); });
            eventBoxItemList << drawer;
        }
        const auto closed = isTitle ? EventBoxItem::Title : EventBoxItem::Normal;
        eventBoxItemList[slot]->SetStatus(slotArray[slot] ? EventBoxItem::Empty : closed);
    }
}

void EventBox::Open(int slotId) {
    EventBoxItem* drawer = eventBoxItemList[slotId];
    if (drawer->Status() == EventBoxItem::Empty) return Log::Info("空");
    // Refuses a second drawer in one showing, and drawers that are only on view.
    if (IsOpened || drawer->Status() != EventBoxItem::Normal) return Log::Info("押せない");
    IsOpened = true;
    // Opened before it is heard of, so that a drawer which could not be stored can be shown closed again.
    drawer->SetStatus(EventBoxItem::Open);
    emit slotOpened(slotId);
}

REGISTER_QML_TYPE(EventBoxItem)
REGISTER_QML_TYPE(EventBox)
#include "moc_event_box.cpp"
