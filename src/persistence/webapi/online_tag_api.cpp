/*
 * Creates, changes, lists and rates the tags on online games. Each function fills a form from its
 * arguments and passes it with the callbacks to SendWebRequest. The calls that change one existing
 * tag name it by both id and play_id and end with Sender(), which reads the player's id from the
 * save data at the time of the call. The lists and the collecting of likes go by the ids that the
 * caller passes.
 */
#include "persistence/webapi/online_tag_api.h"

#include "persistence/storage/save_data.h"
#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/device.h"

namespace {

// Who changes a tag, for the server to check; sent after the fields of the call.
FormField Sender() { return {"generate_id", SaveData::GenerateId.Get()}; }

}  // namespace

// The creator goes in as tag.owner_id, which the caller fills, in place of Sender(). The debug
// flag and the app version are added here and are not part of NewTag. A member left unset is still
// sent, as 0 or an empty text.
void OnlineTag::InsertOnlineTag(const NewTag& tag, OnReply<OnlineTagJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("InsertOnlineTag"),
                   {{"platform", tag.platform},
                    {"order_id", tag.order_id},
                    {"play_id", tag.play_id},
                    {"owner_id", tag.owner_id},
                    {"owner_rank", tag.owner_rank},
                    {"name", tag.name},
                    {"player1_rank", tag.player1_rank},
                    {"player2_rank", tag.player2_rank},
                    {"player1_name", tag.player1_name},
                    {"player2_name", tag.player2_name},
                    {"tag_trun", tag.tag_trun},
                    {"tag_process", tag.tag_process},
                    {"tag_comment", tag.tag_comment},
                    {"debug", SaveData::DebugMode},
                    {"app_ver", Device::AppVersion()}},
                   success, failure);
}

// Name, turn, process and comment go out together, so a caller that changes one of them passes the
// present values of the others. The form has no ranks, player names, platform or order_id; those
// are sent only by InsertOnlineTag.
void OnlineTag::UpdateOnlineTagOwner(int id, const QString& play_id, const QString& name, int tag_trun,
                                     const QString& tag_process, const QString& tag_comment,
                                     OnReply<OnlineTagJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("UpdateOnlineTagOwner"),
                   {{"id", id},
                    {"play_id", play_id},
                    {"name", name},
                    {"tag_trun", tag_trun},
                    {"tag_process", tag_process},
                    {"tag_comment", tag_comment},
                    Sender()},
                   success, failure);
}

void OnlineTag::UpdateOnlineTagDelete(int id, const QString& play_id, OnReply<OnlineTagJson> success,
                                      OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("UpdateOnlineTagDelete"), {{"id", id}, {"play_id", play_id}, Sender()},
                   success, failure);
}

// Sends the same three fields as UpdateOnlineTagDelete and UpdateOnlineTagNG. Only the endpoint
// tells the three apart, so a mixed-up string would still compile and do something else to the
// tag.
void OnlineTag::UpdateOnlineTagLikeUP(int id, const QString& play_id, OnReply<OnlineTagJson> success,
                                      OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("UpdateOnlineTagLikeUP"), {{"id", id}, {"play_id", play_id}, Sender()},
                   success, failure);
}

void OnlineTag::UpdateOnlineTagNG(int id, const QString& play_id, OnReply<OnlineTagJson> success,
                                  OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("UpdateOnlineTagNG"), {{"id", id}, {"play_id", play_id}, Sender()},
                   success, failure);
}

void OnlineTag::GetOnlineTagPlayList(const QString& play_id, OnReply<OnlineTagJson> success,
                                     OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("GetOnlineTagPlayList"), {{"play_id", play_id}}, success, failure);
}

void OnlineTag::GetOnlineTagOwnerList(const QString& owner_id, OnReply<OnlineTagJson> success,
                                      OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("GetOnlineTagOwnerList"), {{"owner_id", owner_id}}, success, failure);
}

// The caller builds ng_id. To leave out 12 and 40 it is "12_40_", with the underscore after the
// last id too.
void OnlineTag::GetOnlineTagAllList(const QString& ng_id, OnReply<OnlineTagJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("GetOnlineTagAllList"), {{"ng_id", ng_id}}, success, failure);
}

// The reply is OnlineTagLikeJson, not the OnlineTagJson of the other calls, so their success
// callbacks do not fit here.
void OnlineTag::GetOnlineTagOwnerLikeList(const QString& owner_id, OnReply<OnlineTagLikeJson> success,
                                          OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("GetOnlineTagOwnerLikeList"), {{"owner_id", owner_id}}, success,
                   failure);
}

// The form names no single tag or like, so a caller cannot collect just some of them.
void OnlineTag::UpdateOnlineTagLikeGET(const QString& owner_id, OnReply<OnlineTagJson> success,
                                       OnFailure failure) {
    SendWebRequest(BM::Url::OnlineTag("UpdateOnlineTagLikeGET"), {{"owner_id", owner_id}}, success, failure);
}
