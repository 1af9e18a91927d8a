/*
 * Turns online figures into table rows with bars, and switches the opening tables between the
 * player's own counts and everybody's over some days. Both sources arrive as the same list type
 * and go through the virtual Fill, where each table picks its ranking before Show builds the rows.
 */
#include "records/statistics/record_texts.h"

#include "persistence/webapi/senkei_api.h"

void ShareTexts::Show(const std::vector<RecordFigures::Share>& shares) {
    QVariantList shown;
    for (const auto& [name, part, whole] : shares) {
        // The bar's fill is a fraction from 0 to 1: 3 of 4 gives 0.75, and a whole of 0 gives an
        // empty bar instead of a division by zero.
        shown.append(
            QVariantMap{{"name", name},
                        {"count", RecordFigures::CountText(part)},
                        {"share", RecordFigures::ShareText(part, whole)},
                        {"fill", whole > 0 ? std::clamp(double(part) / double(whole), 0.0, 1.0) : 0}});
    }
    SetRows(shown);
}

void OpeningTexts::UserText() {
    // The own figures need no request, so one still under way is dropped here; its late reply
    // would otherwise replace them.
    request.Supersede();
    SetNowDays(kOwnFigures);
    Fill(RecordFigures::OwnOpenings());
}

void OpeningTexts::ChangeDays(int days) {
    request.Supersede();
    SenkeiRate::GetSenkeiRateList(days, request.Only(WhileAlive([this, days](const SenkeiRateJson& reply) {
        if (reply.senkeiRateList.isEmpty()) return;
        // Set before Fill, because the win rate table reads NowDays there to choose its least
        // number of wins.
        SetNowDays(days);
        Fill(reply.senkeiRateList);
    })));
}

void RecodeSenkeiCountText::Fill(const QList<SenkeiRateDto>& counts) {
    Show(RecordFigures::MostUsedOpenings(counts, kRows));
}

void RecodeSenkeiWinRateText::Fill(const QList<SenkeiRateDto>& counts) {
    // The player's own counts may be small, so no least number of wins applies to them.
    Show(RecordFigures::BestOpenings(counts, kRows, NowDays() == kOwnFigures ? 0 : minRankValue));
}

REGISTER_QML_TYPE(RecodeDefaultText)
REGISTER_QML_TYPE(ShareTexts)
REGISTER_QML_TYPE(RecodeHishaText)
REGISTER_QML_TYPE(RecodeKomaText)
REGISTER_QML_TYPE(OpeningTexts)
REGISTER_QML_TYPE(RecodeSenkeiCountText)
REGISTER_QML_TYPE(RecodeSenkeiWinRateText)
#include "moc_record_texts.cpp"
