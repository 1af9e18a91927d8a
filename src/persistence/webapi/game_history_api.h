#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/wire_record.h"

// The server's log of what the player does. A report that is lost is not sent again, except a diamond
// spend's. Times are seconds; fields that do not apply stay 0.
namespace BM::GameHistory {

struct Game {
    int level = 0;  // -1 between two people
    int result = 0, play_count = 0, play_time = 0;
    int finish_type = 0;  // 2 repetition, 1 resignation, else 0
    int teai = 0;
};
void InsertGameNormal(const Game& game, OnReply<WebReply> success = {}, OnFailure failure = {});

struct CpuWait {
    Game game;
    int max_wait_count = 0;  // frames
    int occur_count = 0;
    int game_type = 0;  // 1 when played on from a review
};
void InsertCPUWaitCount(const CpuWait& wait, OnReply<WebReply> success = {}, OnFailure failure = {});

struct Kifu {
    QString kifu;
    int level = 0, result = 0, play_count = 0, play_time = 0, play_order = 0;
    int play_unique = 0;  // as finish_type
    int oute_count = 0, matta_use = 0, tsumi_max = 0;
    QString tsumi_info;
    int teai = 0;
};
void InsertKifu(const Kifu& record, OnReply<WebReply> success = {}, OnFailure failure = {});

struct Stage {
    int difficult = 0, number = 0, result = 0, play_count = 0, play_time = 0;
    int answer = 0;  // 1 when it was shown
};
void InsertGameStage(const Stage& stage, OnReply<WebReply> success = {}, OnFailure failure = {});

struct DailyTsume {
    int moves = 0;     // the chosen option
    int end_type = 0;  // 0 completed, 1 left
    int play_count = 0, play_time = 0;
    QString report_id;    // a kept report's own, by which the server takes one sent again only once
    QString generate_id;  // the user who ran, when it is not the player of now
};
void InsertDailyTsume(const DailyTsume& run, OnReply<WebReply> success = {}, OnFailure failure = {});
// A completed run's report waits in the store until the server has it, as a spend's does (below): keep it in
// the same Preferences::Commit as the run's reward.
void KeepDailyTsume(const DailyTsume& run);
void SendKeptDailyTsumes();

struct DiamondUse {
    int type_id = 0;  // 1 hint, 2 answer, 3 record slots, 4 densho
    int use_num = 0, rest_num = 0, play_level = 0, play_count = 0, tsume_difficult = 0, tsume_number = 0,
        kifu_use = 0, kifu_max = 0;
    QString use_id;       // the spend's own, by which the server takes a report sent again only once
    QString generate_id;  // the user who spent, when it is not the player of now
};
void InsertDiamondUse(const DiamondUse& use, OnReply<WebReply> success = {}, OnFailure failure = {});

// A spend's report waits in the store until the server has taken it, so that no kill between the spend and
// its report leaves the history short. Keep it in the same Preferences::Commit as the spend; then, and once
// the player is known at each start, SendKeptDiamondUses sends each that is not on its way, under the user
// who spent, also after a restore has brought another.
void KeepDiamondUse(DiamondUse use);
void SendKeptDiamondUses();

struct Video {
    int type_id = 0;  // 1 fortune, 2 undo, 4 hint
    int get_type = 0, get_num = 0, play_level = 0, play_count = 0;
};
void InsertVideo(const Video& video, OnReply<WebReply> success = {}, OnFailure failure = {});

struct AvatarBuy {
    int type = 0;  // 0 part, 1 set, 2 fitting room
    int avatar_id = 0;
    QString avatar_name;
    QString set_info;  // the parts of a set, each followed by "_"
    int price = 0;
    int gold_have = 0;  // before the purchase
};
void InsertAvatarBuy(const AvatarBuy& buy, OnReply<WebReply> success = {}, OnFailure failure = {});

struct OnlineError {
    QString generate_id_enemy, play_id, name;
    int type = 0, int1 = 0, int2 = 0, int3 = 0;
    QString string1, string2, string3;
};
void InsertOnlineError(const OnlineError& error, OnReply<WebReply> success = {}, OnFailure failure = {});

struct UserEvent {
    int event_id = 0, event_sub_id = 0, event_sub_count = 0, item_id = 0, item_num = 0;
    QString item_name;
};
void InsertUserEvent(const UserEvent& event, OnReply<WebReply> success = {}, OnFailure failure = {});

struct DenshoUse {
    QString room_id, play_id, generate_id, generate_id_enemy;
    int use_type = 0;  // 1 used, 2 given back
    int use_num = 0, rank = 0, rate = 0, play_count = 0, play_time = 0;
};
void InsertDenshoUseHistory(const DenshoUse& use, OnReply<WebReply> success = {}, OnFailure failure = {});

void InsertTagHistory(int tag_id, const QString& play_id, OnReply<WebReply> success = {},
                      OnFailure failure = {});
void InsertUserSetting(int set_type, int set_value, int set_spot, OnReply<WebReply> success = {},
                       OnFailure failure = {});
void UpdateUserSetting(int set_type, int set_value, int set_spot, OnReply<WebReply> success = {},
                       OnFailure failure = {});

}  // namespace BM::GameHistory
