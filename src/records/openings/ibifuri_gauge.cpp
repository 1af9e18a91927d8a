/*
 * Turns counts of online games into two shares that make up the whole, with their percentage
 * texts. Start shows the player's own counts at once and asks the server for everybody's, which
 * are kept until AllUserGauge is called.
 */
#include "records/openings/ibifuri_gauge.h"

#include "persistence/storage/save_data.h"
#include "persistence/webapi/senkei_api.h"

void IbifuriGauge::Start() {
    UserGauge();
    const auto take = [this](const IbifuriJson& reply) {
        comp = true;
        allUserIbisha = reply.ibifuriList.value(0).ibisha;
        allUserFuribisha = reply.ibifuriList.value(0).furibisha;
    };
    // A failure sets comp too: both counts are then still 0, which draws an even split.
    Ibifuri::GetIbifuriList(WhileAlive(take), WhileAlive([this] { comp = true; }));
}

void IbifuriGauge::UserGauge() {
    qint64 ibisha = 0, furibisha = 0;
    // Relies on the order of the enum: styles before Nakabisha count as ibisha, those from
    // Nakabisha to Other as furibisha.
    for (int style = SaveData::Ibisha; style <= SaveData::Other; ++style)
        (style < SaveData::Nakabisha ? ibisha : furibisha) += SaveData::OnlineHishaSuziLoad(style);
    Show(ibisha, furibisha);
    SetShowsAllUsers(false);
}

void IbifuriGauge::AllUserGauge() {
    if (!comp) return;
    Show(allUserIbisha, allUserFuribisha);
    SetShowsAllUsers(true);
}

void IbifuriGauge::Show(qint64 ibisha, qint64 furibisha) {
    // Counts of games, from the store or the server, read as none and up.
    ibisha = std::max<qint64>(ibisha, 0);
    furibisha = std::max<qint64>(furibisha, 0);
    const qint64 total = ibisha + furibisha;
    // 30 and 10 games give 0.75 and 0.25, written 75.00％ and 25.00％; with no games each side gets
    // half.
    const auto share = [total](qint64 games) { return total > 0 ? float(games) / float(total) : 0.5f; };
    const auto text = [](float fill) { return QString::number(fill * 100, 'f', 2) + "％"; };
    SetIbishaGauge(share(ibisha));
    SetFuribishaGauge(share(furibisha));
    SetIbishaText(text(IbishaGauge()));
    SetFuribishaText(text(FuribishaGauge()));
}

REGISTER_QML_TYPE(IbifuriGauge)
#include "moc_ibifuri_gauge.cpp"
