#include "rewards/daily/gift_window.h"

#include <QSet>

#include "app/shell/kept.h"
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

// A claim is noted before it is sent and forgotten in the write that credits it, so that a reply that never
// comes loses nothing: the server's history then tells whether the present was taken.
QList<BM::PresentDto> NotedClaims() {
    QList<BM::PresentDto> notes;
    for (const QString& piece : SaveData::PresentClaimNote.Get().split(',', Qt::SkipEmptyParts)) {
        const QStringList fields = piece.split('_');
        std::array<bool, 3> read{};
        const BM::PresentDto note{.id = fields.value(0).toInt(&read[0]),
                                  .itemId = fields.value(1).toInt(&read[1]),
                                  .count = fields.value(2).toInt(&read[2])};
        if (fields.size() == 3 && std::ranges::all_of(read, std::identity())) notes.append(note);
    }
    return notes;
}

bool Lists(const QList<BM::PresentDto>& presents, int id) {
    return std::ranges::find(presents, id, &BM::PresentDto::id) != presents.end();
}

void WriteNotes(const QList<BM::PresentDto>& notes) {
    QStringList pieces;
    for (const BM::PresentDto& note : notes)
        pieces.append(QString("%1_%2_%3").arg(note.id).arg(note.itemId).arg(note.count));
    SaveData::PresentClaimNote.Set(pieces.join(','));
}

// A claim goes to the server only once its note is stored.
bool NoteClaim(const BM::PresentDto& present) {
    QList<BM::PresentDto> notes = NotedClaims();
    notes.append(present);
    return Kept::Commit([&] { WriteNotes(notes); }, "kept.presentClaim");
}

void ForgetClaim(int id) {
    QList<BM::PresentDto> notes = NotedClaims();
    notes.removeIf([id](const BM::PresentDto& note) { return note.id == id; });
    WriteNotes(notes);
}

enum class Crediting { Credited, Already, NotStored };

// Credits a claimed present and forgets its note, in one write. When the device cannot store that, the note
// stays in the store, and the next opening of the box credits the present.
Crediting GetItem(const BM::PresentDto& present) {
    if (!Lists(NotedClaims(), present.id)) return Crediting::Already;
    const bool stored = Preferences::Commit([&] {
        if (const std::optional<Prize> prize = PrizeOf(present)) prize->Credit();
        ForgetClaim(present.id);
    });
    if (!stored) return Crediting::NotStored;
    SoundManager::PlaySE(SoundName::SE_Item_Get);
    return Crediting::Credited;
}

// The claims of this run that wait for their reply, which settles them.
QSet<int> claimsOnTheirWay;

// The noted claims that the server lists as received had their reply lost: each is credited now, once. Those
// that it lists as waiting never reached it.
void SettleClaims(const QList<BM::PresentDto>& listed, bool received) {
    for (const BM::PresentDto& note : NotedClaims()) {
        if (claimsOnTheirWay.contains(note.id) || !Lists(listed, note.id)) continue;
        if (!received) {
            ForgetClaim(note.id);
        } else if (GetItem(note) == Crediting::Credited) {
            Log::Info(QString("A present whose claim had no answer was credited: %1").arg(note.id));
        }
    }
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
    // A present that would credit nothing, or not all of itself, is not offered: a claim would take it from
    // the server for nothing, or for less. A later version may know what it is, and a balance that was spent
    // holds it again.
    const bool gives = prize && prize->GivesSomething(), fits = prize && prize->FitsTheBalance();
    if (!(gives && fits) && !received) {
        Log::Error(QString("The present %1 of kind %2 and count %3 %4, and is not offered")
                       .arg(present.id)
                       .arg(present.itemId)
                       .arg(present.count)
                       .arg(gives ? "would pass the balance's most" : "cannot be credited"));
    }
    SetClaimable(gives && fits && !received);
    SetFull(gives && !fits && !received);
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
    if (history || NotedClaims().isEmpty()) return Load(userId, history);
    // A claim of an earlier visit was never answered: the history tells whether the server took it. The
    // credit is due whatever screen is shown by then.
    const auto load = [self = QPointer(this), userId] {
        if (self) self->Load(userId, false);
    };
    BM::Present::LoadPresentHistoryList(
        userId,
        [load](const BM::PresentJson& reply) {
            SettleClaims(reply.presentList, true);
            load();
        },
        load);
}

void GiftWinodw::Load(const QString& userId, bool history) {
    const auto show = [self = QPointer(this), history](const BM::PresentJson& reply) {
        SettleClaims(reply.presentList, history);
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
    claimableCount = 0;
    for (const BM::PresentDto& present : presents) {
        auto* row = Scenes::Instantiate<GiftIndex>(indexOriginal, list->content);
        row->Initialize(present, HistoryFlag());
        if (row->Claimable()) ++claimableCount;
        connect(row, &GiftIndex::claimed, this, [this, row, present] { Claim(row, present); });
    }
    list->SetVerticalNormalizedPosition(1);
    SetListStatus(rowCount > 0 ? Listed : Empty);
    if (!HistoryFlag()) SetNewIcon(claimableCount > 0);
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
        --claimableCount;
        if (--rowCount == 0) SetListStatus(Empty);
    });
    // The server has recorded the claim, so the present is due whatever screen is shown by now.
    // One that the device cannot store keeps its row and its note, and the next opening of the box credits
    // it.
    const auto keep = WhileAlive([this] { IsConnecting = false; });
    const auto credit = [present, remove, keep](const WebReply&) {
        claimsOnTheirWay.remove(present.id);
        if (GetItem(present) != Crediting::NotStored) return remove();
        keep();
        Kept::SayNotStored("kept.presentCredit");
    };
    // Kept noted after a failure, since the server may have taken a claim whose answer was lost.
    const auto failed = WhileAlive([this] {
        IsConnecting = false;
        Log::Info("失敗");
    });
    const auto fail = [failed, id = present.id] {
        claimsOnTheirWay.remove(id);
        failed();
    };
    const auto send = [id = present.id, credit, fail] {
        claimsOnTheirWay.insert(id);
        BM::Present::GetPresent(BM::User::GenerateId.Get(), id, credit, fail);
    };
    if (Lists(NotedClaims(), present.id)) {
        // This row's claim went before and its answer was lost: the server's history tells whether it took
        // it, so that no present is claimed twice.
        const auto settle = [present, send, remove, keep](const BM::PresentJson& reply) {
            if (!Lists(reply.presentList, present.id)) return send();
            if (GetItem(present) != Crediting::NotStored) return remove();
            keep();
            Kept::SayNotStored("kept.presentCredit");
        };
        return BM::Present::LoadPresentHistoryList(BM::User::GenerateId.Get(), settle, failed);
    }
    if (!NoteClaim(present)) {
        IsConnecting = false;
        return;
    }
    send();
}

REGISTER_QML_TYPE(GiftIndex)
REGISTER_QML_TYPE(GiftWinodw)
#include "moc_gift_window.cpp"
