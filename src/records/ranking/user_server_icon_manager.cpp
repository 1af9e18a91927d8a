/*
 * Fills the gallery with avatars from the server, the latest or a random choice. Both go through
 * Ask, which supersedes the call before and marks the gallery as loading; Fill or the failure
 * callback ends that.
 */
#include "records/ranking/user_server_icon_manager.h"

#include "persistence/webapi/ranking_api.h"
#include "platform/log.h"
#include "platform/string_extensions.h"
#include "tables/avatar_data.h"

namespace {
// A whole id is all that the server asks of a player, so only its beginning is shown.
constexpr int kIdShown = 8;
}  // namespace

// Takes either API function, as both accept the two default avatars and then the callbacks for
// success and failure.
template <typename Call>
void UserServerIconManager::Ask(Call call) {
    const auto fill = [this](const BM::RankingCustomUserJson& reply) { Fill(reply.userList); };
    const auto fail = [this] {
        Log::Error("エラー");
        SetFailed(true);
        SetLoading(false);
    };
    // Comes before the flags are set, so that an older call does not end the loading of this one.
    request.Supersede();
    SetFailed(false);
    SetLoading(true);
    call(AvatarData::Default(AvatarMaster::kMale).ToString(),
         AvatarData::Default(AvatarMaster::kFemale).ToString(), request.Only(WhileAlive(fill)),
         request.Only(WhileAlive(fail)));
}

void UserServerIconManager::GetLatest() { Ask(BM::Ranking::GetUserIconProfileListLatest); }
void UserServerIconManager::GetRandom() { Ask(BM::Ranking::GetUserIconProfileListRandom); }

void UserServerIconManager::Fill(const QList<BM::RankingCustomUserDto>& users) {
    QVariantList filled;
    for (const BM::RankingCustomUserDto& user : users.mid(0, kCells))
        filled.append(QVariantMap{{"name", StringExtensions::OneLine(user.name)},
                                  {"id", user.generate_id.left(kIdShown)},
                                  {"icon", user.icon}});
    // 30 new cells are followed by the old ones from the 31st on, so the gallery does not shrink;
    // an empty reply changes nothing.
    SetCells(filled + Cells().mid(filled.size()));
    SetLoading(false);
}

REGISTER_QML_TYPE(UserServerIconManager)
#include "moc_user_server_icon_manager.cpp"
