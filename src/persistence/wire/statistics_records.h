#pragma once

#include "persistence/wire/wire_record.h"

// Figures over all players: openings, rankings and mate problems.

struct SenkeiDto {
    QString play_id;
    WIRE_FIELDS(play_id)
};

struct SenkeiJson : WebReply {
    Wire::List<SenkeiDto> senkeiList;
    WIRE_FIELDS(error, senkeiList)
};

struct SenkeiRateDto {
    int senkei_id = 0;  // the row with 0 counts all games
    int count = 0, win = 0;
    WIRE_FIELDS(senkei_id, count, win)
};

struct SenkeiRateJson : WebReply {
    Wire::List<SenkeiRateDto> senkeiRateList;
    WIRE_FIELDS(error, senkeiRateList)
};

// Games with a static and with a ranging rook.
struct IbifuriDto {
    int ibisha = 0, furibisha = 0;
    WIRE_FIELDS(ibisha, furibisha)
};

struct IbifuriJson : WebReply {
    Wire::List<IbifuriDto> ibifuriList;
    WIRE_FIELDS(error, ibifuriList)
};

namespace BM {

struct RankingDto {
    QString generate_id, user_name;
    int score = 0;  // wins in the month
    int score_daily = 0;
    QString country;  // the name of the user's system language
    WIRE_FIELDS(generate_id, user_name, score, score_daily, country)
    WIRE_SECRETS(generate_id)

    int score_month = 0;  // the rankings screen's own
};

struct RankingJson : WebReply {
    Wire::List<RankingDto> rankingList;
    std::optional<RankingDto> myRanking;
    WIRE_FIELDS(error, rankingList, myRanking)
};

// The public part of a profile.
struct RankingCustomUserDto {
    int id = 0;
    QString generate_id, name;
    int rank = 0, rate = 0, count_all = 0, count_win = 0, win_consective = 0, tactics = 0;
    QString log_battle, icon;
    WIRE_FIELDS(id, generate_id, name, rank, rate, count_all, count_win, win_consective, tactics, log_battle,
                icon)
    WIRE_SECRETS(generate_id)
};

struct RankingCustomUserJson : WebReply {
    Wire::List<RankingCustomUserDto> userList;
    WIRE_FIELDS(error, userList)
};

struct StageWinRateDto {
    int int01 = 0;  // failed attempts
    int int02 = 0;  // all attempts
    WIRE_FIELDS(int01, int02)
};

struct StageWinRateJson : WebReply {
    Wire::List<StageWinRateDto> stageWinRateList;
    WIRE_FIELDS(error, stageWinRateList)
};

}  // namespace BM
