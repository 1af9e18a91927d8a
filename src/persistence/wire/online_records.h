#pragma once

#include "persistence/wire/wire_record.h"

// Online profiles, and what the server tells before a match.

struct OnlineDto {
    int id = 0;
    QString generate_id, name, language, app_ver;
    int rank = 0, rate = 0, count_all = 0, count_win = 0, win_consective = 0;
    int tactics = 0;  // the favourite opening
    QString log_battle, icon;
    Wire::Unused<QString> unused;
    int koban = 0;  // diamonds
    int douka = 0;  // coins
    WIRE_FIELDS(id, generate_id, name, language, app_ver, rank, rate, count_all, count_win, win_consective,
                tactics, log_battle, icon, unused, koban, douka)
    WIRE_SECRETS(generate_id)
};

struct OnlineJson : WebReply {
    Wire::List<OnlineDto> onlineList;
    WIRE_FIELDS(error, onlineList)
};

namespace Shogi {

struct OnlineInfoDto {
    int online_ver = 0;  // the oldest online version that may play
    int maintenance = 0;
    QString message_jp, message_en, message_cn;
    WIRE_FIELDS(online_ver, maintenance, message_jp, message_en, message_cn)
};

// The numbers name hub servers; 0 or less is none.
struct OnlineInfoJson : WebReply {
    Wire::List<OnlineInfoDto> onlineInfoList;
    int server_no = 0;         // of the player's unfinished game
    int server_no_result = 0;  // of the player's unfinished result
    int mst_server_no = 0;     // for random matching
    int friend_server_no = 0;
    WIRE_FIELDS(error, onlineInfoList, server_no, server_no_result, mst_server_no, friend_server_no)
    // Without an unfinished game or result the saved room is forgotten and the game left in play settled, so
    // a reply must say both.
    WIRE_NEEDED(server_no, server_no_result)
};

struct OnlineStatusDto {
    int num = 0;
    WIRE_FIELDS(num)
};

struct OnlineStatusJson : WebReply {
    Wire::List<OnlineStatusDto> list;  // the players online in each band of ratings
    WIRE_FIELDS(error, list)
};

}  // namespace Shogi
