#pragma once

#include <functional>

#include "kifu/codec/kifu_data.h"

// The server has no actions for these, so they return at once and never answer.
namespace BoardGame::ServerSend {

using OnFailure = std::function<void(int code)>;

inline void LoadKifuDataFromId(int /*id*/, std::function<void(const KifuData&)> /*success*/,
                               OnFailure /*failure*/) {}
inline void LoadKifuDataFromId(int /*id*/, std::function<void(const QString&)> /*success*/,
                               OnFailure /*failure*/) {}
inline void SendTutorial(int /*answer*/) {}

}  // namespace BoardGame::ServerSend
