#include "screens/title/tag_like_coins.h"

#include "app/shell/main_manager.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/online_tag_api.h"
#include "platform/log.h"

namespace {

// Far above what likes can earn, and far below an overflow.
constexpr double kMostCoins = 1e6;

int CoinsFor(const OnlineTagLikeJson& reply) {
    double coins = 0;
    for (const auto& tag : reply.onlineTagList) {
        coins +=
            std::max(0.0, ServerSave::OnlineTagLikeGetNum.Get() * (double(tag.like_count) - tag.like_get));
    }
    return static_cast<int>(std::min(coins, kMostCoins));
}

}  // namespace

void TagLikeCoins::Check() {
    if (!ServerSave::IsOnlineTagUse() || SaveData::TagSaveCount.Get() == 0) return;
    const auto count = [this](const OnlineTagLikeJson& reply) {
        tagLikeGetCoinNum = CoinsFor(reply);
        onlineTagLikeIconImage->SetActive(AreWaiting());
        Log::Info(QString("付箋いいねの取得に成功しました: %1").arg(tagLikeGetCoinNum));
    };
    OnlineTag::GetOnlineTagOwnerLikeList(SaveData::GenerateId.Get(), WhileAlive(count),
                                         [] { Log::Error("付箋いいねの取得に失敗しました"); });
}

void TagLikeCoins::OnlineTagLikeGet() {
    const int coins = std::exchange(tagLikeGetCoinNum, 0);
    onlineTagLikeIconImage->SetActive(false);
    MainManager::ShowLoading(true);
    const auto show = WhileAlive([this, coins] {
        onlineTagLikeGetNumText->SetText(QString("+%1").arg(coins));
        onlineTagLikeGetDialog->SetActive(true);
    });
    // The server has marked the likes as collected, so the coins are due whatever screen is shown by now.
    const auto credit = [coins, show](const OnlineTagJson&) {
        SaveData::Credit(SaveData::Sakin, coins);
        Preferences::Flush();
        show();
        MainManager::ShowLoading(false);
        Log::Info("付箋のいいね入手に成功しました");
        SoundManager::PlaySE(SoundName::SE_Item_Get);
    };
    OnlineTag::UpdateOnlineTagLikeGET(SaveData::GenerateId.Get(), credit, [] {
        MainManager::ShowLoading(false);
        Log::Error("付箋のいいね送信に失敗しました");
    });
}

REGISTER_QML_TYPE(TagLikeCoins)
#include "moc_tag_like_coins.cpp"
