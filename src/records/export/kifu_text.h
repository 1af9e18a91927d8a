#pragma once

#include <array>

#include "kifu/codec/kifu_data.h"
#include "platform/date_time.h"

// A record in the two formats that other shogi programs read. Its moves must be legal.
namespace KifuText {

// The first player's, then the second's.
using Names = std::array<QString, 2>;

QString GetCsaTextToKifuData(const KifuData& record, const Names& names);
QString GetKifTextToKifuData(const KifuData& record, const Names& names);

// Reads the local and the server's form; the present time stands in for anything else.
DateTime StringToDateTime(const QString& text);

}  // namespace KifuText
