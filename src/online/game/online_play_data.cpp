#include "online/game/online_play_data.h"

#include "persistence/storage/save_data.h"
#include "rules/koma.h"

void OnlinePlayData::ShowData() {
    using namespace SaveData;
    QString text;
    const auto add = [&](const QString& label, auto value) {
        text += QString("%1 : %2\n").arg(label).arg(value);
    };
    add("OnlineTotleCount", OnlineTotleCount.Get());
    for (int style = Ibisha; const char* name : {"Ibisha", "Sodebisha", "Migisokenbisha", "Nakabisha",
                                                 "Sikenbisha", "Sankenbisha", "Mukaibisha", "Other"})
        add(name, OnlineHishaSuziLoad(style++));
    for (int kind = FU; kind <= RY; ++kind) add(QString::number(kind), OnlineKomaUseCountLoad(kind));
    add("OnlineTotleTe", OnlineTotleTe.Get());
    add("OnlineTotleThinkTime", OnlineTotleThinkTime.Get());
    add("OnlineTotleOute", OnlineTotleOute.Get());
    add("OnlineTotleEnemyOute", OnlineTotleEnemyOute.Get());
    SetText(text);
}

REGISTER_QML_TYPE(OnlinePlayData)
#include "moc_online_play_data.cpp"
