/*
 * Opens a sheet from a resource, gives the back key to a modal one, and passes its answer on to
 * the opener through the frame loop's queue.
 */
#include "platform/sdk/system_sheet.h"

#include "platform/input.h"
#include "platform/scenes.h"

namespace {
constexpr double kAboveTheGame = 10'000;
}

SystemSheet* SystemSheet::Open(const QString& resource, const QVariantMap& properties, Answered answered) {
    auto* sheet =
        Scenes::Instantiate<SystemSheet>(Scenes::Instance().Resource(resource), nullptr, properties);
    Scenes::KeepAcrossScenes(sheet);
    sheet->setZ(kAboveTheGame);
    sheet->answered = std::move(answered);
    return sheet;
}

void SystemSheet::Awake() {
    if (modal) Input::Instance().backKeyOwner = this;
}

void SystemSheet::Step(float) {
    if (Input::BackKeyDown(this)) Dismiss();
}

void SystemSheet::Answer(const QString& answer) {
    Scenes::Destroy(this);
    // The exchange empties the callback, so a second Answer, such as the back key after a tap,
    // posts nothing.
    if (answered) FrameLoop::Instance().Post(std::bind_front(std::exchange(answered, {}), answer));
}

REGISTER_QML_TYPE(SystemSheet)

#include "moc_system_sheet.cpp"
