/*
 * Ranks everybody's openings by use or by win rate. Take splits a reply, or the fixed samples,
 * into the total and the openings and keeps both. CreateNode sorts the kept list and rebuilds the
 * rows from it, so a change of order needs no new request.
 */
#include "records/openings/senkei_rank_manager.h"

#include "app/l10n/language.h"
#include "app/shell/scene_changer.h"
#include "persistence/webapi/senkei_api.h"
#include "records/browser/ordinal.h"
#include "records/browser/record_browser.h"
#include "records/openings/senkei_order.h"
#include "records/openings/senkei_panels.h"
#include "tables/senkei_data.h"

// The percentage runs from 0 to 100 and the fill from 0 to 1: 62.54 is written 62.5% and fills
// 0.6254.
void SenkeiRankNode::SetInfo(int place, int senkeiId, float percentage) {
    senkei_id = senkeiId;
    SetRank(Ordinal(place));
    SetSenkeiName(SenkeiData::Name(senkeiId, Language::NowLanguage));
    // Counts that the server holds damaged share no more than everything.
    const float shown = std::clamp(percentage, 0.0f, 100.0f);
    SetRate(QString::number(shown, 'f', 1) + "%");
    SetFill(shown / 100);
    SetStriped(place % 2 == 0);
}

void SenkeiRankNode::SenkeiListScene() { RecordBrowser::OpenSenkei(senkei_id); }

void SenkeiRankManager::Start() {
    loadObj->SetActive(true);
    SenkeiRate::GetSenkeiRateList(
        0, WhileAlive([this](const SenkeiRateJson& reply) { Take(reply.senkeiRateList); }),
        WhileAlive([this] { loadObj->SetActive(false); }));
}

void SenkeiRankManager::Test() { Take(DailySenkeiData::Samples()); }

void SenkeiRankManager::Take(const QList<SenkeiRateDto>& openings) {
    // Read before its row is removed below, which keeps the total from being ranked as an opening.
    // Without such a row the count is 0, and so is each share of use.
    const auto total = std::ranges::find(openings, SenkeiOrder::kTotalId, &SenkeiRateDto::senkei_id);
    totleCount = total == openings.end() ? 0 : total->count;
    senkeiRateList = openings;
    senkeiRateList.removeIf([](const SenkeiRateDto& row) { return row.senkei_id == SenkeiOrder::kTotalId; });
    // Keeps the order that is set, so one chosen while the list was loading still holds when the
    // reply comes.
    CreateNode(NowOrder());
    loadObj->SetActive(false);
}

void SenkeiRankManager::CreateNode(int order) {
    SetNowOrder(order);
    // The kept list itself is sorted, so the order before this one has a say in how equals stand.
    order == Count ? SenkeiOrder::ByCount(senkeiRateList) : SenkeiOrder::ByWinRate(senkeiRateList);
    list->Clear();
    list->SetVerticalNormalizedPosition(1);
    QList<qreal> rates;
    QStringList names;
    for (const SenkeiRateDto& opening : std::as_const(senkeiRateList)) {
        // 30 of 120 games give 0.25, shown as 25.0%.
        const float use = totleCount > 0 ? float(opening.count) / float(totleCount) : 0;
        const float value = order == Count ? use : SenkeiOrder::WinRate(opening);
        rates.append(value);
        auto* row = Scenes::Instantiate<SenkeiRankNode>(senkeiRankNode, list->content);
        // The rate is appended already, so the size is this row's place, from 1; equals get
        // different places.
        row->setObjectName("place" + QString::number(rates.size()));
        row->SetInfo(static_cast<int>(rates.size()), opening.senkei_id, value * 100);
        names.append(row->SenkeiName());
    }
    SetRateList(rates);
    SetNameList(names);
}

void SenkeiRankManager::Record() { SceneChanger::SceneChangeStart("Record"); }

REGISTER_QML_TYPE(SenkeiRankNode)
REGISTER_QML_TYPE(SenkeiRankManager)
#include "moc_senkei_rank_manager.cpp"
