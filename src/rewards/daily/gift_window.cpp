#include "rewards/daily/gift_window.h"

#include "app/shell/sound_manager.h"
#include "persistence/webapi/content_api.h"
#include "persistence/webapi/user_api.h"
#include "platform/log.h"
#include "platform/scenes.h"

namespace {

// None for a kind of item that this version does not know.
std::optional<Prize> PrizeOf(const BM::PresentDto& present) {
    constexpr std::array kKinds{Prize::Diamonds, Prize::Coins, Prize::AvatarPart, Prize::Densho};
    if (present.itemId < 1 || present.itemId > std::ssize(kKinds)) return std::nullopt;
    return Prize{kKinds[present.itemId - 1], present.count};
}

void GetItem(const Prize& prize) {
    prize.Credit();
    Preferences::Flush();
    SoundManager::PlaySE(SoundName::SE_Item_Get);
}

}  // namespace

void GiftIndex::Initialize(const BM::PresentDto& present, bool received) {
    const std::optional<Prize> prize = PrizeOf(present);
    const std::optional<DateTime> time = DateTime::TryParse(present.start);
    setObjectName(QString("present%1").arg(present.id));
    SetSprite(prize ? prize->Sprite() : QString());
    SetAmountText(prize && prize->kind == Prize::AvatarPart ? QString() : QString::number(present.count));
    SetMessageText(present.description);
    SetTimeText(time ? time->ToString("yyyy-MM-dd HH:mm:ss") : QString());
    SetClaimable(prize && !received);
    SetGetFlag(received);
}

void GiftWinodw::ShowTab(bool history) {
    if (IsConnecting || HistoryFlag() == history) return;
    SetHistoryFlag(history);
    list->Clear();
    const QString userId = BM::User::GenerateId.Get();
    if (userId.isEmpty()) return SetListStatus(Failed);

    IsConnecting = true;
    SetListStatus(Waiting);
    const auto show = [self = QPointer(this)](const BM::PresentJson& reply) {
        self ? self->BuildRows(reply.presentList) : Log::Info("<color=yellow>途中で遷移した</color>");
    };
    const auto fail = [this] {
        IsConnecting = false;
        SetListStatus(Failed);
    };
    (history ? BM::Present::LoadPresentHistoryList : BM::Present::LoadPresentList)(userId, show,
                                                                                   WhileAlive(fail));
}

void GiftWinodw::BuildRows(const QList<BM::PresentDto>& presents) {
    IsConnecting = false;
    rowCount = presents.size();
    for (const BM::PresentDto& present : presents) {
        auto* row = Scenes::Instantiate<GiftIndex>(indexOriginal, list->content);
        row->Initialize(present, HistoryFlag());
        connect(row, &GiftIndex::claimed, this, [this, row, present] { Claim(row, present); });
    }
    list->SetVerticalNormalizedPosition(1);
    SetListStatus(rowCount > 0 ? Listed : Empty);
    if (!HistoryFlag()) SetNewIcon(rowCount > 0);
}

void GiftWinodw::Claim(GiftIndex* row, const BM::PresentDto& present) {
    if (std::exchange(IsConnecting, true)) return;
    const auto remove = WhileAlive([this, row = QPointer(row)] {
        IsConnecting = false;
        if (row) {
            row->SetGone(true);
            row->setObjectName({});
        }
        SetNewIcon(false);
        if (--rowCount == 0) SetListStatus(Empty);
    });
    // The server has recorded the claim, so the present is due whatever screen is shown by now.
    const auto credit = [prize = PrizeOf(present).value(), remove](const WebReply&) {
        GetItem(prize);
        remove();
    };
    BM::Present::GetPresent(BM::User::GenerateId.Get(), present.id, credit, WhileAlive([this] {
                                IsConnecting = false;
                                Log::Info("失敗");
                            }));
}

REGISTER_QML_TYPE(GiftIndex)
REGISTER_QML_TYPE(GiftWinodw)
#include "moc_gift_window.cpp"
