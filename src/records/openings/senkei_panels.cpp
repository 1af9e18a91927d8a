/*
 * Writes opening counts as Japanese text for three panels: everybody's from the server, the
 * player's own from the store, and the stored favourite. Each text is built whole and then set
 * once.
 */
#include "records/openings/senkei_panels.h"

#include "app/l10n/language.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/senkei_api.h"
#include "platform/string_extensions.h"
#include "tables/senkei_data.h"

using StringExtensions::Format;

// Each row is an id, its games and its wins. The first is the total, and its 7 games and 1 win are
// the sums of the others.
QList<SenkeiRateDto> DailySenkeiData::Samples() {
    return {{0, 7, 1}, {1, 1, 0}, {5, 2, 1}, {201, 1, 0}, {202, 1, 0}, {263, 2, 0}};
}

void DailySenkeiData::Start() {
    SenkeiRate::GetSenkeiRateList(
        0, WhileAlive([this](const SenkeiRateJson& reply) { Show(reply.senkeiRateList); }));
}

void DailySenkeiData::Show(const QList<SenkeiRateDto>& openings) {
    if (openings.isEmpty()) return;
    QString lines = "戦型　回数　勝利数\n";
    for (const SenkeiRateDto& opening : openings) {
        // An id that the table does not hold has no name to print, so its row is skipped.
        if (const SenkeiRow* row = SenkeiData::Find(opening.senkei_id))
            lines += Format("{0}　{1}　{2}\n", row->Name(Language::Japanese), opening.count, opening.win);
    }
    SetText(lines);
}

void UserSenkeiData::Start() {
    QString lines = "戦型　回数\n";
    for (const SenkeiRow& row : SenkeiData::Rows()) {
        // The table sets the order, and openings without a game get no line.
        if (const int count = SaveData::SenkeiCountLoad(row.id); count > 0)
            lines += Format("{0}　{1}\n", row.Name(Language::Japanese), count);
    }
    SetText(lines);
}

void OpenSenkeiBest::Start() {
    const SenkeiRow* favourite = SenkeiData::Find(SaveData::SenkeiIDBest.Get());
    if (!favourite) return;
    // A stored value apart from the favourite, so the count printed last may belong to another
    // opening than the one named above it.
    const int tactics = SaveData::OnlineTactics.Get();
    SetText(
        Format("戦型ベスト\n{0}\nSaveData.OnlineTactics : "
               "{1}\nSaveData.SenkeiCountLoad(SaveData.OnlineTactics) : {2}",
               favourite->Name(Language::Japanese), tactics, SaveData::SenkeiCountLoad(tactics)));
}

REGISTER_QML_TYPE(DailySenkeiData)
REGISTER_QML_TYPE(UserSenkeiData)
REGISTER_QML_TYPE(OpenSenkeiBest)
#include "moc_senkei_panels.cpp"
