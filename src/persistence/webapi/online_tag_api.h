#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/game_records.h"

// Tags on online games. The arguments mean what the fields of OnlineTagDto do.
namespace OnlineTag {

struct NewTag {
    int platform = 0, order_id = 0;
    QString play_id, owner_id;
    int owner_rank = 0;
    QString name;
    int player1_rank = 0, player2_rank = 0;
    QString player1_name, player2_name;
    int tag_trun = 0;
    QString tag_process, tag_comment;
};

void InsertOnlineTag(const NewTag& tag, OnReply<OnlineTagJson> success = {}, OnFailure failure = {});

// These answer with the tags that the game has afterwards.
void UpdateOnlineTagOwner(int id, const QString& play_id, const QString& name, int tag_trun,
                          const QString& tag_process, const QString& tag_comment,
                          OnReply<OnlineTagJson> success = {}, OnFailure failure = {});
void UpdateOnlineTagDelete(int id, const QString& play_id, OnReply<OnlineTagJson> success = {},
                           OnFailure failure = {});
void UpdateOnlineTagLikeUP(int id, const QString& play_id, OnReply<OnlineTagJson> success = {},
                           OnFailure failure = {});
void UpdateOnlineTagNG(int id, const QString& play_id, OnReply<OnlineTagJson> success = {},
                       OnFailure failure = {});

void GetOnlineTagPlayList(const QString& play_id, OnReply<OnlineTagJson> success = {},
                          OnFailure failure = {});
void GetOnlineTagOwnerList(const QString& owner_id, OnReply<OnlineTagJson> success = {},
                           OnFailure failure = {});
// `ng_id` is the ids to leave out, each followed by "_".
void GetOnlineTagAllList(const QString& ng_id, OnReply<OnlineTagJson> success = {}, OnFailure failure = {});

void GetOnlineTagOwnerLikeList(const QString& owner_id, OnReply<OnlineTagLikeJson> success = {},
                               OnFailure failure = {});
// Marks all of the owner's likes as collected.
void UpdateOnlineTagLikeGET(const QString& owner_id, OnReply<OnlineTagJson> success = {},
                            OnFailure failure = {});

}  // namespace OnlineTag
