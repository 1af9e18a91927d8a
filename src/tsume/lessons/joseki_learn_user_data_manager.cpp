/*
 * Fills the scroll list with one item per lesson that loads and puts a chapter header wherever the
 * chapter changes. An item's slot is the lesson's position in josekiDataList, the same number that
 * KifuSlotTap and ReplayButton take to load the lesson again.
 */
#include "tsume/lessons/joseki_learn_user_data_manager.h"

#include "app/l10n/language.h"
#include "persistence/storage/save_data.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "tsume/lessons/joseki_lessons.h"

namespace {

constexpr std::array<Trilingual, 3> chapterStringList{
    {{"戦術", "Strategy", "战术"}, {"囲い", "Castle", "专注防守的战略"}, {"手筋", "Tactics", "技"}}};
constexpr Trilingual dataString{"データ数", "The number of data\n", "数据数"};

}  // namespace

void JosekiLearnUserDataManager::GenerateKifuSlot() {
    list->Clear();
    int slotCount = 0, chapter = 0;
    for (int slot = 0; slot < std::ssize(JosekiLessons::josekiDataList()); ++slot) {
        const std::optional<KifuData> lesson = JosekiLessons::KifuLoad(slot);
        // A skipped lesson leaves a gap in the slots shown, so slot and slotCount can differ.
        if (!lesson) continue;
        // Compares with the previous lesson's chapter while storing the new one: chapters 1, 1, 2
        // give headers before the first and third lessons. Lessons of a chapter must therefore be
        // adjacent, or its header repeats. The chapter must lie in 1 to 3, since at() throws for
        // others.
        if (std::exchange(chapter, lesson->playType) != lesson->playType) {
            Scenes::Instantiate<TextView>(chapterOriginal, list->content)
                ->SetText(chapterStringList.at(chapter - 1).Now());
        }
        Scenes::Instantiate(kifuItemOriginal, list->content,
                            {{"slot", slot},
                             {"title", lesson->title},
                             {"description", lesson->string03},
                             {"achieved", SaveData::JosekiLearnShownLoad(lesson->id) == 1}});
        ++slotCount;
    }
    if (slotCount == 0) Log::Info("棋譜データがありません");
    noneKifuDataText->SetActive(slotCount == 0);
    KifuTextRefresh(slotCount);
}

void JosekiLearnUserDataManager::KifuTextRefresh(int slotCount) {
    kifuDataNumText->SetText(dataString.Now() +
                             QString(" (%1 / %2)").arg(slotCount).arg(SaveData::UserKifuMax()));
}

void JosekiLearnUserDataManager::KifuSlotTap(int number) {
    SetNowKifuNum(number);
    // The selection has already moved, even when the lesson has no moves and nothing is loaded.
    if (const auto lesson = JosekiLessons::KifuLoad(number)) kifuPlaySetUpManager->LoadSuccess(*lesson);
}

void JosekiLearnUserDataManager::ReplayButton(int num) {
    KifuSlotTap(num);
    kifuPlaySetUpManager->KifuPlayGo();
}

REGISTER_QML_TYPE(JosekiLearnUserDataManager)
#include "moc_joseki_learn_user_data_manager.cpp"
