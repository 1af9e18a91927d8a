#include "screens/title/tag_like_coins.h"

#include "app/shell/kept.h"
#include "app/shell/main_manager.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/online_tag_api.h"
#include "platform/log.h"

namespace {

// Far above what likes can earn, and far below an overflow.
constexpr double kMostCoins = 1e6;

int CoinsFor(const QList<OnlineTagLikeDto>& tags) {
    double coins = 0;
    for (const auto& tag : tags)
        coins +=
            std::max(0.0, ServerSave::OnlineTagLikeGetNum.Get() * (double(tag.like_count) - tag.like_get));
    return static_cast<int>(std::min(coins, kMostCoins));
}

// The likes that the tags have received, and those of them that are collected.
qint64 Received(const QList<OnlineTagLikeDto>& tags) {
    qint64 likes = 0;
    for (const auto& tag : tags) likes += std::max(0, tag.like_count);
    return likes;
}
qint64 Collected(const QList<OnlineTagLikeDto>& tags) {
    qint64 likes = 0;
    for (const auto& tag : tags) likes += std::max(0, std::min(tag.like_get, tag.like_count));
    return likes;
}

// A collection is noted before it is sent and forgotten in the write that credits it, so that neither a
// reply that never comes nor a disk that has filled loses the coins, and none are credited twice.
struct Claim {
    int coins = 0;
    qint64 likes =
        0;  // received when they were counted: the server has taken the claim once as many are collected
};

std::optional<Claim> NotedClaim() {
    const QStringList fields = SaveData::TagLikeClaimNote.Get().split('_');
    std::array<bool, 2> read{};
    const Claim claim{.coins = fields.value(0).toInt(&read[0]),
                      .likes = fields.value(1).toLongLong(&read[1])};
    if (fields.size() != 2 || !read[0] || !read[1] || claim.coins < 1) return std::nullopt;
    return claim;
}

// Credits the noted coins and forgets the note, in one write; false when the device could not store it, and
// the note stays for the next try.
bool CreditNoted(int coins) {
    return Preferences::Commit([coins] {
        SaveData::Credit(SaveData::Sakin, coins);
        SaveData::TagLikeClaimNote.Delete();
    });
}

// A noted collection whose credit is not stored: the server's count tells whether it took the claim. Taken,
// the coins are credited now, once; not taken, the note goes and the likes are offered again. False while the
// note stays because the device cannot store either.
bool Settle(const QList<OnlineTagLikeDto>& tags) {
    const std::optional<Claim> claim = NotedClaim();
    if (!claim) return true;
    if (Collected(tags) < claim->likes)
        return Preferences::Commit([] { SaveData::TagLikeClaimNote.Delete(); });
    if (!CreditNoted(claim->coins)) return false;
    Log::Info(QString("Tag-like coins whose credit was not stored were credited: %1").arg(claim->coins));
    return true;
}

}  // namespace

void TagLikeCoins::Check() {
    if (!ServerSave::IsOnlineTagUse() || SaveData::TagSaveCount.Get() == 0) return;
    const auto count = WhileAlive([this](const OnlineTagLikeJson& reply) {
        // New likes wait until a noted collection is settled, which a later check does.
        tagLikeGetCoinNum = NotedClaim() ? 0 : CoinsFor(reply.onlineTagList);
        receivedLikes = Received(reply.onlineTagList);
        onlineTagLikeIconImage->SetActive(AreWaiting());
        Log::Info(QString("付箋いいねの取得に成功しました: %1").arg(tagLikeGetCoinNum));
    });
    // A noted collection's credit is due whatever screen is shown by then.
    const auto settled = [count](const OnlineTagLikeJson& reply) {
        if (!Settle(reply.onlineTagList))
            Log::Error("A collection of tag likes is still noted: the device is full");
        count(reply);
    };
    OnlineTag::GetOnlineTagOwnerLikeList(SaveData::GenerateId.Get(), settled,
                                         [] { Log::Error("付箋いいねの取得に失敗しました"); });
}

void TagLikeCoins::OnlineTagLikeGet() {
    const int coins = tagLikeGetCoinNum;
    // The claim goes to the server only once its note is stored.
    const QString note = QString("%1_%2").arg(coins).arg(receivedLikes);
    if (!Kept::Commit([&] { SaveData::TagLikeClaimNote.Set(note); }, "kept.tagLikeClaim")) return;
    tagLikeGetCoinNum = 0;
    onlineTagLikeIconImage->SetActive(false);
    MainManager::ShowLoading(true);
    const auto show = WhileAlive([this, coins] {
        onlineTagLikeGetNumText->SetText(QString("+%1").arg(coins));
        onlineTagLikeGetDialog->SetActive(true);
    });
    // The server has marked the likes as collected, so the coins are due whatever screen is shown by now. A
    // credit that the device cannot store keeps its note, and the title credits it once there is room.
    const auto credit = [coins, show](const OnlineTagJson&) {
        MainManager::ShowLoading(false);
        // A check may have settled the note already.
        if (NotedClaim() && !CreditNoted(coins)) return Kept::SayNotStored("kept.tagLikeCredit");
        show();
        Log::Info("付箋のいいね入手に成功しました");
        SoundManager::PlaySE(SoundName::SE_Item_Get);
    };
    // The note stays after a failure, since the server may have taken a claim whose answer was lost: its
    // count tells at the next check.
    OnlineTag::UpdateOnlineTagLikeGET(SaveData::GenerateId.Get(), credit, [] {
        MainManager::ShowLoading(false);
        Log::Error("付箋のいいね送信に失敗しました");
    });
}

REGISTER_QML_TYPE(TagLikeCoins)
#include "moc_tag_like_coins.cpp"
