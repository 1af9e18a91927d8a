/*
 * Fills one row of the saved-game list, either from a game or as a placeholder for a slot that
 * cannot be read. Neither way resets what the other has set, so a row is filled once and replaced
 * when the list changes.
 */
#include "records/library/kifu_item.h"

#include "app/l10n/localization.h"
#include "platform/date_time.h"
#include "records/library/record_labels.h"
#include "rules/kyokumen.h"

namespace {

constexpr RecordLabels::ResultWords kResultWords{
    {"勝ち", "Win", "胜利"}, {"負け", "Lose", "失败"}, {"引き分け", "Draw", "平局"}};
constexpr Trilingual teString{"手", "move", "手"};

}  // namespace

void KifuItem::Initialize(int slot, const KifuData& game, bool selected) {
    SetKifuNumber(slot);
    // An even game shows its title alone; otherwise the handicap's name follows after three
    // spaces.
    SetTitleText(game.teai == 0
                     ? game.title
                     : game.title + "   " + QString::fromStdString(Kyokumen::TeaiString.at(game.teai)));
    SetLevelText(RecordLabels::Opponent(game.level));
    SetTebanText(RecordLabels::Side(game.order, game.teai));
    SetTesuuText(QString::number(game.count) + teString.Now());
    SetWinText(RecordLabels::Result(game.result, kResultWords));
    SetDaylText(DateTimeExtensions::ToPatternOrDash(game.insertDataTtime));
    SetWon(RecordLabels::Won(game.result));
    SetCheckBox(selected);
}

// Level, side and move count keep their empty defaults, and `won` stays false.
void KifuItem::InitializeDamaged(int slot, bool selected) {
    SetKifuNumber(slot);
    SetDamaged(true);
    SetTitleText(Localization::GetText("library.damaged"));
    SetWinText("-");
    SetDaylText("-");
    SetCheckBox(selected);
}

REGISTER_QML_TYPE(KifuItem)
#include "moc_kifu_item.cpp"
