#pragma once

#include <QStringList>

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/game_records.h"

// The stored online games. Lists cover the last `days` days and come in pages, counted from 0.
namespace OnlineRecord {

void GetOnlineRecordList(const QString& generate_id, int platform, int days, int page,
                         OnReply<OnlineRecordJson> success = {}, OnFailure failure = {});
// Across all the ids that a player has had.
void GetOnlineRecordListGenerateIDHst(const QStringList& generateIdHst, int days, int page,
                                      OnReply<OnlineRecordJson> success = {}, OnFailure failure = {});
void GetOnlineRecordPlayIdList(const QString& play_id_list, int senkei_id, int page,
                               OnReply<OnlineRecordJson> success = {}, OnFailure failure = {});
void GetOnlineRecordListMatchName(const QString& name, int page, OnReply<OnlineRecordJson> success = {},
                                  OnFailure failure = {});
void GetOnlineRecordListID(const QList<int>& id, OnReply<OnlineRecordJson> success = {},
                           OnFailure failure = {});

// These bring the moves too.
void GetOnlineRecordKifuList(int id, int platform, OnReply<OnlineRecordJson> success = {},
                             OnFailure failure = {});
void GetOnlineRecordPlayIDOnlyList(const QString& play_id, int platform, int play_order,
                                   OnReply<OnlineRecordJson> success = {}, OnFailure failure = {});
void GetOnlineRecordAllKifuList(const QString& generate_id, int platform,
                                OnReply<OnlineRecordJson> success = {}, OnFailure failure = {});

// A game against the computer, as BM::GameHistory::InsertKifu uploaded it.
void GetHistoryKifuList(int id, OnReply<HistoryKifuJson> success = {}, OnFailure failure = {});

// The record's id and date are the server's to give.
void SendOnlineRecord(const OnlineRecordDto& record, OnReply<OnlineRecordJson> success = {},
                      OnFailure failure = {});

// A row as every screen and export reads it, whatever the server sent: a count of plies below none is that of
// its moves, a result that names no other (0 won, 2 or -1 drawn) is a loss, as 1 and the server's 3 (lost
// while away) are, as the detail panel shows it, and a length of play that no game measures (below none, or
// past 99,999 s) is none.
int PliesOf(const OnlineRecordDto& record);
int ResultOf(const OnlineRecordDto& record);
int SecondsOf(const OnlineRecordDto& record);

}  // namespace OnlineRecord
