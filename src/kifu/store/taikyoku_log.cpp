#include "kifu/store/taikyoku_log.h"

#include "platform/log.h"

namespace {

constexpr char arraySplit = '_';
constexpr char dataSplit = ',';
constexpr int kFields = 4;

// None for an entry whose date, opponent or side does not read. A result that does not read is none, as in a
// saved game (SaveData::ResultShown): the entry shows no result, and no tally counts it; `damaged` tells.
std::optional<TaikyokuLogData> ReadEntry(const QStringList& fields, bool& damaged) {
    const auto date = DateTime::TryParse(fields[0]);
    bool levelReads = false, sideReads = false, resultReads = false;
    const int result = fields[3].toInt(&resultReads);
    const std::optional<int> shown = resultReads ? SaveData::ResultShown(result) : std::nullopt;
    const TaikyokuLogData entry{date.value_or(DateTime()), fields[1].toInt(&levelReads),
                                fields[2].toInt(&sideReads), shown.value_or(SaveData::kNoResult)};
    // Every reader takes the opponent by one rule: a person or a level. One beyond is damage, which would
    // count as one thing and show as another.
    const bool known =
        entry.playerType >= SaveData::kPlayer.low && entry.playerType <= SaveData::kPlayer.high;
    const bool reads = date && levelReads && sideReads && known;
    damaged = !reads || !shown;
    return reads ? std::optional(entry) : std::nullopt;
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
        bool damaged = false;
        const auto entry = ReadEntry(fields, damaged);
        if (entry) entries.push_back(*entry);
        // Every screen reads the log again: each damaged entry is told once a run.
        if (damaged && Preferences::FirstToSay("game log " + piece)) {
            Log::Error(QString("An entry of the game log %1: %2")
                           .arg(entry ? "has a result that does not read" : "cannot be read", piece));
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
        const std::optional<int> result = SaveData::ResultShown(entry.result);
        if (entry.playerType != playerType || !result) continue;
        ++(*result == TaikyokuLogData::WIN    ? tally.win
           : *result == TaikyokuLogData::LOSE ? tally.lose
                                              : tally.draw);
    }
    return tally;
}
