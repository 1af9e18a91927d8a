#pragma once

#include "persistence/wire/wire_record.h"

// Stored games and the tags on them. Moves are packed move strings; ranks index the rank table.

// A game against the computer.
struct HistoryKifuDto {
    int id = 0;
    QString kifu;
    int level = 0, result = 0, play_count = 0, play_time = 0, play_order = 0, play_unique = 0, oute_count = 0;
    QString insert_datetime;
    WIRE_FIELDS(id, kifu, level, result, play_count, play_time, play_order, play_unique, oute_count,
                insert_datetime)
};

struct HistoryKifuJson : WebReply {
    Wire::List<HistoryKifuDto> historyKifuList;
    WIRE_FIELDS(error, historyKifuList)
};

// An online game as one of its two players saw it.
struct OnlineRecordDto {
    int id = 0;
    QString play_id;  // the same in both players' records
    QString generate_id, generate_id_enemy, name, name_enemy;
    int play_order = 0;  // 0 when the player moved first
    QString kifu;
    int rank = 0, rank_enemy = 0;
    // 0 when the player won, 1 lost, 2 drawn, kLostAway lost while away from the hub.
    int result = 0;
    int play_count = 0, play_time = 0;
    QString senkei_id;  // opening ids joined by ","
    QString avatar, avatar_enemy;
    int platform = 0, platform_enemy = 0;
    QString insert_datetime;
    WIRE_FIELDS(id, play_id, generate_id, generate_id_enemy, name, name_enemy, play_order, kifu, rank,
                rank_enemy, result, play_count, play_time, senkei_id, avatar, avatar_enemy, platform,
                platform_enemy, insert_datetime)
    WIRE_SECRETS(generate_id, generate_id_enemy)

    static constexpr int kLostAway = 3;
};

struct OnlineRecordJson : WebReply {
    Wire::List<OnlineRecordDto> onlineRecordList;
    WIRE_FIELDS(error, onlineRecordList)
    // An interrupted game is booked, or forgotten, by the server's record of it.
    WIRE_NEEDED(onlineRecordList)
};

// A comment and a line of play, pinned to a move of an online game.
struct OnlineTagDto {
    int id = 0, platform = 0;
    int order_id = 0;  // the record's play_order
    QString play_id, owner_id, owner_rank, name;
    QString player1_rank, player2_rank, player1_name, player2_name;
    int tag_trun = 0;  // how many moves of the game precede the tag's own
    QString tag_process, tag_comment;
    int like_count = 0;
    QString update_datetime;
    WIRE_FIELDS(id, platform, order_id, play_id, owner_id, owner_rank, name, player1_rank, player2_rank,
                player1_name, player2_name, tag_trun, tag_process, tag_comment, like_count, update_datetime)
    WIRE_SECRETS(owner_id)
};

struct OnlineTagJson : WebReply {
    Wire::List<OnlineTagDto> onlineTagList;
    WIRE_FIELDS(error, onlineTagList)
};

struct OnlineTagLikeDto {
    int like_count = 0;
    int like_get = 0;  // those already collected
    WIRE_FIELDS(like_count, like_get)
};

struct OnlineTagLikeJson : WebReply {
    Wire::List<OnlineTagLikeDto> onlineTagList;
    WIRE_FIELDS(error, onlineTagList)
    // The coins for likes are credited by it.
    WIRE_NEEDED(onlineTagList)
};
