#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/statistics_records.h"

// The openings of single online games.
namespace Senkei {

struct Report {
    QString generate_id, generate_id_enemy;
    int rate = 0, rate_enemy = 0;
    QString play_id;
    int result = 0;                                         // 0 win, 1 loss, 2 draw
    int senkei_id_1 = 0, senkei_id_2 = 0, senkei_id_3 = 0;  // strategies, or 0
    int kakoi_id_1 = 0, kakoi_id_2 = 0, kakoi_id_3 = 0;     // castles, or 0
    int ibifuri = 0, ibifuri_enemy = 0;                     // 1 for a ranging rook
    int ibifuri_type = 0;                                   // their sum
};

void SendSenkei(const Report& report, OnReply<SenkeiJson> success = {}, OnFailure failure = {});
// The games in which the opening was used.
void GetSenkeiIdList(int senkei_id, OnReply<SenkeiJson> success = {}, OnFailure failure = {});

}  // namespace Senkei

// How often all players use each opening, and win with it.
namespace SenkeiRate {

// `sendSenkeiData` is the opening ids of one game, joined by ",".
void SendSenkeiRate(const QString& sendSenkeiData, int win, OnReply<SenkeiRateJson> success = {},
                    OnFailure failure = {});
void GetSenkeiRateList(int day, OnReply<SenkeiRateJson> success = {}, OnFailure failure = {});

}  // namespace SenkeiRate

namespace Ibifuri {

void GetIbifuriList(OnReply<IbifuriJson> success = {}, OnFailure failure = {});

}  // namespace Ibifuri
