/*
 * Converts a box's two sets of flags to and from stored text, 25 entries such as "1_0_" with an
 * underscore after each. Loading tolerates missing or damaged text, and the two sets differ in
 * what they assume for the damaged part.
 */
#include "rewards/events/event_box_state.h"

#include "persistence/storage/save_data.h"
#include "platform/log.h"

namespace {

// Also gives how many of the entries read before any damage are untouched. The entries from the damage on
// are set to `beyondDamage`.
std::pair<EventBoxState::Flags, int> Read(const QString& text, bool beyondDamage) {
    EventBoxState::Flags flags{};
    int untouched = 0;
    const QString fresh = QString("0_").repeated(EventBoxState::kSlots);
    const QStringList pieces = (text.isEmpty() ? fresh : text).split('_');
    for (int index = 0; index < EventBoxState::kSlots; ++index) {
        bool isNumber = false;
        // A text that ends early yields an empty piece here, which is no number and so counts as
        // damage.
        flags[index] = pieces.value(index).toInt(&isNumber) != 0;
        if (!isNumber) {
            // With `beyondDamage` true, "1_0_x" gives taken, untaken and then 23 taken, with one
            // untouched.
            std::fill(flags.begin() + index, flags.end(), beyondDamage);
            Log::Error(QString("The stored event box is damaged from entry %1 on").arg(index));
            break;
        }
        if (!flags[index]) ++untouched;
    }
    return {flags, untouched};
}

QString Written(const EventBoxState::Flags& flags) {
    QString text;
    for (const bool flag : flags) text += flag ? "1_" : "0_";
    return text;
}

}  // namespace

EventBoxState EventBoxState::DataLoad(int eventId) {
    const auto [taken, untaken] = Read(SaveData::NewEventGetLoad(eventId), true);
    return {taken, Read(SaveData::NewEventSlotLoad(eventId), false).first, untaken};
}

void EventBoxState::DataSave(int eventId) const {
    SaveData::NewEventGetRecord(eventId, Written(GetDataArray));
    SaveData::NewEventSlotRecord(eventId, Written(SlotDataArray));
}
