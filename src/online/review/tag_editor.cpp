/*
 * Records the moves played after resuming from the position on show, and sends them with a comment
 * as a tag. Editing begins through the game controller, whose log changes then rebuild the
 * displayed list. A remembered tag decides whether saving overwrites it or inserts a new one. A
 * successful save shows a notice and then reopens the review.
 */
#include "online/review/tag_editor.h"

#include "app/shell/main_manager.h"
#include "kifu/codec/packed_kifu.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/online_tag_api.h"
#include "platform/log.h"

void TagEditor::Awake() { connect(game, &GameMoveController::logChanged, this, &TagEditor::TagProcessSet); }

void TagEditor::TagChangeButton() {
    if (!tags->Own()) return;
    CreateTagButton();
    // StartTagEditing declines silently during play or an animation. Stopping here keeps
    // `tagChange` empty in that case, so a later save would not overwrite this tag by mistake.
    if (!game->TagEditMode()) return;
    tagChange = tags->Current();
    tagCommentIf->SetText(tagChange->tag_comment);
}

void TagEditor::TagProcessSet() {
    if (!game->TagEditMode()) return;
    // A working copy, advanced move by move, since each move is printed from the position and side
    // it was played in. The game's own position stays untouched.
    Kyokumen kyokumen = game->kifuPlayGameProgram.kyokumen;
    int side = game->kifuPlayGameProgram.gameSengo;
    QVariantList rows;
    for (const Te& te : game->ResumedMoves()) {
        const std::string text = te.Print(side, kyokumen.MakeMoves(side), Pos());
        rows.append(QVariantMap{{"number", QString("%1.").arg(rows.size() + 1)},
                                {"koma", int(WithoutOwner(te.koma))},
                                {"text", QString::fromStdString(text)}});
        // Must follow the printing, which needs the legal moves from before this move. If side 1
        // begins, the sides run 1, 0, 1.
        kyokumen.Move(side, te);
        side = 1 - side;
    }
    SetTagProcessList(rows);
    // Eight moves leave room for one more; the ninth sets the flag.
    SetFull(rows.size() >= kMostMoves);
}

void TagEditor::TagResetButton() {
    // One take-back at a time: further presses are ignored while an earlier one is still waiting.
    if (!takingBack.IsRunning() && !game->ResumedMoves().empty()) takingBack = Run(TakeBack());
}

// The engine may be busy with the position for a moment.
Routine TagEditor::TakeBack() {
    while (!game->CanMatta()) {
        // Tested again on each pass, as the moves may have gone while waiting, and the loop would
        // then wait for nothing.
        if (game->ResumedMoves().empty()) co_return;
        co_await NextFrame();
    }
    // The last move may have ended the game, and GameEnd then set this mark. It has to go before
    // play can continue from the earlier position.
    game->SetAtRecordEnd(false);
    game->Matta();
}

void TagEditor::SaveTagButton() {
    const QString comment = tagCommentIf->Text();
    const QString moves = QString::fromStdString(PackedKifu::KifuToString(game->ResumedMoves()));
    // Either part is enough: a comment without moves, or moves without a comment.
    if (comment.isEmpty() && moves.isEmpty()) return;

    const auto announce = WhileAlive([this] {
        tagSendResultDialog->SetActive(true);
        Invoke(ReviewTags::kNoticeSeconds, [this] { TagQuitButton(); });
    });
    // Copied into the callbacks as a plain value, so that they need not read the editor when the
    // answer arrives.
    const bool overwrites = tagChange.has_value();
    const auto saved = [announce, overwrites](const OnlineTagJson&) {
        MainManager::ShowLoading(false);
        Log::Info(overwrites ? "付箋上書きに成功しました" : "付箋の保存に成功しました");
        announce();
    };
    const auto failed = [overwrites] {
        MainManager::ShowLoading(false);
        Log::Error(overwrites ? "付箋の上書きに失敗しました" : "付箋の保存に失敗しました");
    };
    MainManager::ShowLoading(true);
    // ShowTag later puts this many of the game's moves before the tag's own, so both must be sent
    // from the same state.
    const int TagTurn = game->kifuPlayTurn();
    if (overwrites) {
        return OnlineTag::UpdateOnlineTagOwner(tagChange->id, tagChange->play_id, tagChange->name, TagTurn,
                                               moves, comment, saved, failed);
    }
    const OnlineRecordDto& record = OnlineReviewEntry::onlineRecord;
    OnlineTag::InsertOnlineTag({.platform = record.platform,
                                .order_id = record.play_order,
                                .play_id = record.play_id,
                                .owner_id = SaveData::GenerateId.Get(),
                                .owner_rank = SaveData::OnlineRank.Get(),
                                .name = SaveData::UserName.Get(),
                                .player1_rank = record.rank,
                                .player2_rank = record.rank_enemy,
                                .player1_name = record.name,
                                .player2_name = record.name_enemy,
                                .tag_trun = TagTurn,
                                .tag_process = moves,
                                .tag_comment = comment},
                               saved, failed);
    // Counts new tags only, since overwriting has returned above. It is credited once the request
    // is issued, without waiting for the answer.
    SaveData::Credit(SaveData::TagSaveCount, 1);
}

REGISTER_QML_TYPE(TagEditor)
#include "moc_tag_editor.cpp"
