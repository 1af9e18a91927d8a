/*
 * Joins two tables into lesson records, once, and decodes a lesson's moves each time it is asked
 * for. Both the list screen and the player address a lesson by its position in that one list.
 */
#include "tsume/lessons/joseki_lessons.h"

#include "kifu/codec/packed_kifu.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace {

// Column positions in the table rows; the order must match the files.
enum LessonColumn { Id, Chapter, FirstPly, LastPly, Title, Description, Moves };
enum PageColumn { Lesson, Ply, Text };

std::vector<KifuLocalUserData> ReadLessons() {
    QHash<QString, QStringList> pages;
    // Texts are appended in row order, so the order of rows in the table is the order of a
    // lesson's pages. The Ply column is not read.
    for (const QStringList& row : Assets::ReadTable("lessons/pages.tsv"))
        pages[row.at(Lesson)] += row.at(Text);

    std::vector<KifuLocalUserData> lessons;
    for (const QStringList& row : Assets::ReadTable("lessons/lessons.tsv")) {
        // A lesson without pages finds an empty list here and gets an empty string02.
        lessons.push_back({.id = row.at(Id).toInt(),
                           .kifu = row.at(Moves),
                           .playType = row.at(Chapter).toInt(),
                           .count = row.at(LastPly).toInt(),
                           .int01 = row.at(FirstPly).toInt(),
                           .string01 = row.at(Title),
                           .string02 = pages[row.at(Id)].join(JosekiLessons::kPageSplit),
                           .string03 = row.at(Description)});
    }
    return lessons;
}

}  // namespace

const std::vector<KifuLocalUserData>& JosekiLessons::josekiDataList() {
    // Read on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<KifuLocalUserData> lessons = ReadLessons();
    return lessons;
}

std::optional<KifuData> JosekiLessons::KifuLoad(int slot) {
    // A position outside the list throws, so -1 must not reach this call.
    const KifuLocalUserData& lesson = josekiDataList().at(slot);
    std::vector<Te> moves = PackedKifu::StringToKifu(lesson.kifu.toStdString());
    if (moves.empty()) {
        Log::Info("手が空");
        return std::nullopt;
    }
    return KifuData(lesson.id, std::move(moves), lesson.level, lesson.result, lesson.playType, lesson.time,
                    lesson.count, lesson.order, lesson.unique, lesson.outeCount, lesson.string01,
                    lesson.insertDatetime, lesson.int01, lesson.string01, lesson.string02, slot,
                    lesson.string03);
}
