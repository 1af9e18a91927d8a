#pragma once

#include "persistence/wire/game_records.h"
#include "persistence/wire/online_records.h"
#include "server/core/database.h"
#include "server/hub/referee.h"

// What the hub reads from the store and leaves in it.
namespace Server::GameArchive {

// As the user last uploaded it.
std::optional<OnlineDto> Profile(Database& db, const QString& user);

// One row, for the side that `record` is told from.
void Store(Database& db, const OnlineRecordDto& record, DateTime now);
// Both rows of a game that has ended, or neither. The first of `players` moved first; `away` tells, by side,
// who had lost the connection when it ended.
void Store(Database& db, const QString& playId, const std::array<OnlineDto, 2>& players, const Referee& game,
           int seconds, DateTime now, std::array<bool, 2> away = {});

}  // namespace Server::GameArchive
