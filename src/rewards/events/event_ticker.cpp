/*
 * Builds one line of text from the event's period and its prize winners, and scrolls it leftwards,
 * starting over when it has left the view.
 */
#include "rewards/events/event_ticker.h"

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "platform/string_extensions.h"
#include "rewards/avatar/wardrobe.h"
#include "rewards/events/current_event.h"

namespace {

constexpr char kGap[] = "          ";
constexpr float kSixtieths = 60;
constexpr Trilingual kWon{"{0}さんが、アバター「{1}」を獲得しました！", "{0} got a {1} !", "{0}得到了{1}！"};

}  // namespace

void EventTicker::RestTimeRec(const QList<UserEventHistory>& history) {
    QString text = Localization::GetText("730") + CurrentEvent::PeriodText() + kGap;
    for (const UserEventHistory& prize : history) {
        // Prizes whose id is not in this version's avatar table are left out.
        if (const AvatarMaster* part = AvatarTable::GetAvatarMasterFromId(prize.item_id)) {
            // `simplified()` turns line breaks in a player's name into spaces, which keeps the
            // ticker on one line.
            text +=
                StringExtensions::Format(kWon.Now(), prize.user_name.simplified(), Wardrobe::NameOf(*part)) +
                kGap;
        }
    }
    commentText->SetText(text);
    SetupMoveComment();
    SetActive(true);
}

void EventTicker::MoveComment(float frameTime) {
    // The speed is per sixtieth of a second: 2 moves the text 60 units in half a second, whatever
    // the frame rate.
    commentText->setX(commentText->x() - commentSpeed * frameTime * kSixtieths);
    if (commentText->x() < -commentText->width()) SetupMoveComment();
}

REGISTER_QML_TYPE(EventTicker)
#include "moc_event_ticker.cpp"
