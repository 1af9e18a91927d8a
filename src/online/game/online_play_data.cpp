/*
 * Formats the counters of online play from SaveData into one block of text and switches the panel
 * that shows it. The two methods are independent: opening or closing the panel neither refreshes
 * nor clears the text.
 */
#include "online/game/online_play_data.h"

#include "app/ui/dialog_open_close.h"
#include "persistence/storage/save_data.h"
#include "rules/koma.h"

void OnlinePlayData::ShowData() {
    using namespace SaveData;
    QString data = "OnlineTotleCount : " + QString::number(OnlineTotleCount.Get());
    // Counts up by one with each label, so the labels must stand in the order of the constants
    // that begin with Ibisha.
    int style = Ibisha;
    for (const char* label : {"\nIbisha : ", "\nSodebisha : ", "\nMigisokenbisha : ", "\nNakabisha : ",
                              "\nSikenbisha : ", "\nSankenbisha : ", "\nMukaibisha : ", "\nOther : "})
        data += label + QString::number(OnlineHishaSuziLoad(style++));
    data += "\n";
    for (int kind = FU; kind <= RY; ++kind)
        data += QString("%1 : %2\n").arg(kind).arg(OnlineKomaUseCountLoad(kind));
    data += "OnlineTotleTe : " + QString::number(OnlineTotleTe.Get()) +
            "\nOnlineTotleThinkTime : " + QString::number(OnlineTotleThinkTime.Get()) +
            "\nOnlineTotleOute : " + QString::number(OnlineTotleOute.Get()) +
            "\nOnlineTotleEnemyOute : " + QString::number(OnlineTotleEnemyOute.Get()) + "\n";
    SetText(Text() + data);
}

void OnlinePlayData::OnOff() {
    // The cast gives null for a panel that is no DialogOpenClose; such a panel is simply switched
    // on or off.
    auto* dialog = qobject_cast<DialogOpenClose*>(obj.data());
    if (obj->IsActive()) {
        dialog ? dialog->Close() : obj->SetActive(false);
    } else {
        dialog ? dialog->Open() : obj->SetActive(true);
    }
}

REGISTER_QML_TYPE(OnlinePlayData)
#include "moc_online_play_data.cpp"
