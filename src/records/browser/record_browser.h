#pragma once

#include <QList>
#include <QString>

#include "platform/run_long.h"

// One opened list of online games: a player's or an opening's.
struct OnlineRecordData {
    enum SceneType { PlayerList, OpeningList };

    QString userNameData = "";
    QString generateIdData = "";
    int platformData = 0;
    int senkeiID = 0;
    SceneType sceneType = PlayerList;
};

// Where the player is among the lists of records, which open one from another across several scenes. The
// screens inherit these names.
struct RecordBrowser {
    enum Tab { SavedGamesTab, OnlineTab, OwnTagsTab, AllTagsTab };

    static inline int TabNumber = SavedGamesTab;
    // The player, and the opening, whose games the next list shows.
    static inline QString userNameData;
    static inline QString generateIdData;
    static inline int platformData = 0;
    static inline int OpenSenkei_ID = 0;
    // The way back. A list pushes itself whenever it is shown, so it is popped before it is returned to.
    static inline QList<OnlineRecordData> opendRireki;
    static inline const RunLong fresh{TabNumber,    userNameData,  generateIdData,
                                      platformData, OpenSenkei_ID, opendRireki};

    // Forgets the way back and chooses the player's own games.
    static void StartAtOwnRecords();
    // These change the scene.
    static void OpenOwnRecords();
    static void OpenPlayer(const QString& name, const QString& generateId, int platform);
    static void OpenSenkei(int senkeiId);
    // To the list on top of the way back; to the records screen when there is none.
    static void ReturnToLastList();
    static void LeaveFor(const QString& sceneName);

    // For one who leaves a list and will not come back to it.
    static void DropLastList();
};
