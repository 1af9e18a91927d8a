#include "rewards/events/event_box_state.h"

#include "persistence/storage/save_data.h"
#include "platform/log.h"

namespace {

EventBoxState::Flags Read(const QString& text) {
    EventBoxState::Flags flags{};
    const QStringList pieces = text.split('_');
    for (int index = 0; index < EventBoxState::kSlots && !text.isEmpty(); ++index) {
        bool isNumber = false;
        flags[index] = pieces.value(index).toInt(&isNumber) != 0;
        if (isNumber) continue;
        Log::Error(QString("The stored event box is damaged from entry %1 on").arg(index));
        break;
    }
    return flags;
}

QString Written(const EventBoxState::Flags& flags) {
    QString text;
    for (const bool flag : flags) text += flag ? "1_" : "0_";
    return text;
}

}  // namespace

EventBoxState EventBoxState::DataLoad(int eventId) {
    return {Read(SaveData::NewEventGetLoad(eventId)), Read(SaveData::NewEventSlotLoad(eventId))};
}

void EventBoxState::DataSave(int eventId) const {
    SaveData::NewEventGetRecord(eventId, Written(GetDataArray));
    SaveData::NewEventSlotRecord(eventId, Written(SlotDataArray));
}

int EventBoxState::RestNum() const { return static_cast<int>(std::ranges::count(GetDataArray, false)); }
