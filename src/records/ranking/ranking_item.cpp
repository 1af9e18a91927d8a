/*
 * Fills a row from a place and a server record, with the raw values turned into display texts.
 */
#include "records/ranking/ranking_item.h"

#include "persistence/storage/save_data.h"
#include "platform/string_extensions.h"
#include "records/ranking/ranking_texts.h"

void RankingItem::SetInfo(int place, const BM::RankingDto& row) {
    SetGenerateId(row.generate_id);
    SetRank(place);
    SetRankText(RankingTexts::RankText(place));
    SetScoreText(RankingTexts::ScoreText(row.score));
    SetNameText(StringExtensions::OneLine(row.user_name));
    SetLanguageMark(RankingTexts::LanguageMark(row.country));
    // RankingManager reads this back to find the player's place in the list.
    SetOwn(row.generate_id == SaveData::GenerateId.Get());
}

REGISTER_QML_TYPE(RankingItem)
#include "moc_ranking_item.cpp"
