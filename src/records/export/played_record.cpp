#include "records/export/played_record.h"

#include "game/loop/game_result.h"
#include "records/store/taikyoku_log.h"

namespace {

constexpr int kRepetitions = 4;

// `positions` are those after each move; only every other one has the same side to move as the last.
bool EndsInRepetition(const std::vector<Kyokumen>& positions) {
    int occurrences = 0;
    for (auto ply = std::ssize(positions) - 1; ply >= 0; ply -= 2)
        occurrences += positions[ply] == positions.back();
    return occurrences >= kRepetitions;
}

}  // namespace

PlayedRecord::PlayedRecord(const KifuData& record) : start(Kyokumen::Start(Kyokumen::TeaiName(record.teai))) {
    Kyokumen kyokumen = start;
    std::vector<Kyokumen> positions;
    int side = 0;
    for (const Te& te : record.kifu) {
        kyokumen.Move(side, moves.emplace_back(kyokumen.Normalize(te)));
        positions.push_back(kyokumen);
        side = 1 - side;
    }
    if (EndsInRepetition(positions)) {
        ending = kyokumen.InCheck(side) ? PerpetualCheck : Repetition;
    } else if (record.result == TaikyokuLogData::DRAW || record.result == GameResult::Drawn) {
        ending = OtherDraw;
    }
}
