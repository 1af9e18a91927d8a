/*
 * Builds records from loose values. The constructor for games parses the mate-chance text into two
 * parallel lists, where equal indexes belong to one chance. The one for lessons delegates to it
 * with an empty text and handicap 0, then sets its own fields.
 */
#include "kifu/codec/kifu_data.h"

#include <QStringList>
#include <stdexcept>

namespace {

// An index past the last number yields an empty string, which toInt refuses, so an item that is
// too short throws like one that is not numeric.
int NumberAt(const QString& chance, int index) {
    bool isNumber = false;
    const int number = chance.split(KifuData::arraySplit).value(index).toInt(&isNumber);
    if (!isNumber) throw std::invalid_argument("Unreadable mate chance \"" + chance.toStdString() + '"');
    return number;
}

}  // namespace

KifuData::KifuData(int id, std::vector<Te> kifu, int level, int result, int playType, int time, int count,
                   int order, int unique, int oute_count, QString title, QString insertDataTtime,
                   const QString& checkmates, int teai)
    : id(id),
      kifu(std::move(kifu)),
      level(level),
      result(result),
      playType(playType),
      time(time),
      count(count),
      order(order),
      unique(unique),
      oute_count(oute_count),
      title(std::move(title)),
      insertDataTtime(std::move(insertDataTtime)),
      teai(teai) {
    // Needed because splitting an empty text still gives one empty item, on which NumberAt would
    // throw.
    if (checkmates.isEmpty()) return;
    for (const QString& chance : checkmates.split(dataSplit)) {
        // Item 0 is passed over: "1_126_3" adds 126 to the starts and 3 to the depths.
        checkmateStartIntList.push_back(NumberAt(chance, 1));
        checkmateDepthIntList.push_back(NumberAt(chance, 2));
    }
}

KifuData::KifuData(int id, std::vector<Te> kifu, int level, int result, int playType, int time, int count,
                   int order, int unique, int oute_count, QString title, QString insertDataTtime, int int01,
                   QString string01, QString string02, int slot, QString string03)
    : KifuData(id, std::move(kifu), level, result, playType, time, count, order, unique, oute_count,
               std::move(title), std::move(insertDataTtime), {}, 0) {
    this->int01 = int01;
    this->string01 = std::move(string01);
    this->string02 = std::move(string02);
    this->slot = slot;
    this->string03 = std::move(string03);
}
