#pragma once

#include <array>

// What the player has done with one event's box. Which rewards are gone and which slots are open are
// separate: the slot that is tapped has no bearing on the draw.
struct EventBoxState {
    static constexpr int kSlots = 25;
    using Flags = std::array<bool, kSlots>;

    // From where its stored text is damaged on, every reward counts as taken, so that none is drawn twice,
    // and every slot as closed. A box damaged from its first entry so looks complete and is not drawn from
    // again.
    static EventBoxState DataLoad(int eventId);
    // The caller flushes.
    void DataSave(int eventId) const;

    // The rewards that are not taken yet, as counted when the box was read.
    int RestNum() const { return restNum; }

    Flags GetDataArray{};
    Flags SlotDataArray{};
    int restNum = kSlots;
};
