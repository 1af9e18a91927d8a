#include "kifu/store/taikyoku_log.h"

#include "platform/log.h"

namespace {

constexpr char arraySplit = '_';
constexpr char dataSplit = ',';
constexpr int kFields = 4;

std::optional<TaikyokuLogData> ReadEntry(const QStringList& fields) {
    const auto date = DateTime::TryParse(fields[0]);
    bool levelReads = false, sideReads = false, resultReads = false;
    const TaikyokuLogData entry{date.value_or(DateTime()), fields[1].toInt(&levelReads),
                                fields[2].toInt(&sideReads), fields[3].toInt(&resultReads)};
    // Every reader takes each field by one rule: an opponent that is a person or a level, one of the three
    // results. An entry beyond them is damage, which would count as one thing and show as another.
    const bool known = entry.playerType >= SaveData::kPlayer.low &&
                       entry.playerType <= SaveData::kPlayer.high &&
                       (entry.result == TaikyokuLogData::WIN || entry.result == TaikyokuLogData::LOSE ||
                        entry.result == TaikyokuLogData::DRAW);
    return date && levelReads && sideReads && resultReads && known ? std::optional(entry) : std::nullopt;
}

}  // namespace

QString TaikyokuLogData::ToText() const {
    const QStringList fields{DateTimeExtensions::ToPattern(date), QString::number(playerType),
                             QString::number(sente), QString::number(result)};
    return fields.join(dataSplit) + arraySplit;
}

std::vector<TaikyokuLogData> TaikyokuLogData::Parse(const QString& text) {
    std::vector<TaikyokuLogData> entries;
    for (const QString& piece : text.split(arraySplit)) {
        const QStringList fields = piece.split(dataSplit);
        if (fields.size() != kFields) continue;
        if (const auto entry = ReadEntry(fields)) {
            entries.push_back(*entry);
        } else {
            Log::Error("An entry of the game log cannot be read: " + piece);
        }
    }
    return entries;
}

void TaikyokuLog::SetKyokumenLogData(const TaikyokuLogData& entry) {
    LogData.Set(LogData.Get() + entry.ToText());
}

std::vector<TaikyokuLogData> TaikyokuLog::GetKyokumenLogData() {
    std::vector<TaikyokuLogData> entries = TaikyokuLogData::Parse(LogDataOld.Get());
    // Earlier versions wrote 0 for a person.
    for (TaikyokuLogData& entry : entries) {
        if (entry.playerType == 0) entry.playerType = -1;
    }
    std::ranges::copy(TaikyokuLogData::Parse(LogData.Get()), std::back_inserter(entries));
    return entries;
}

void TaikyokuLog::TaikyokuLogDataRefresh() {
    LogData.Delete();
    LogDataOld.Delete();
}

TaikyokuLog::Tally TaikyokuLog::Count(const std::vector<TaikyokuLogData>& entries, int playerType) {
    Tally tally;
    for (const TaikyokuLogData& entry : entries) {
        if (entry.playerType != playerType) continue;
        ++(entry.result == TaikyokuLogData::WIN    ? tally.win
           : entry.result == TaikyokuLogData::LOSE ? tally.lose
                                                   : tally.draw);
    }
    return tally;
}
