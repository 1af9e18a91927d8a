#pragma once

#include "persistence/storage/save_data.h"
#include "platform/scenes.h"
#include "tests/support/board_player.h"
#include "tests/support/test_server.h"

// Eleven moves with a promotion, a recapture, drops by both sides and a move of the promoted piece.
inline const QString kBishopExchange = "7776FU3334FU8822UM3122GI0045KA0065KA4563UM6576KA6353UM7667UM5343UM";

inline const OnlineDto kAoi{.generate_id = "aoi", .name = "葵", .rank = 12, .icon = "11_2_6_5_0_0_1_1_1_"};
inline const OnlineDto kRen{
    .generate_id = "ren", .name = "Ren Matsuo", .rank = 27, .icon = "1_1_1_1_0_0_1_1_1_"};

inline void Become(const OnlineDto& user) {
    SaveData::GenerateId.Set(user.generate_id);
    SaveData::UserName.Set(user.name);
}

// Options for a player who is kAoi, whom the server knows.
inline Player::Options AsAoi(TestServer& server, const QString& scene = "Title",
                             const QString& locale = "ja_JP") {
    server.Sql().Run("INSERT OR IGNORE INTO users (generate_id) VALUES (?)", {kAoi.generate_id});
    return {.locale = locale, .scene = scene, .prepare = [] { Become(kAoi); }};
}

// From the title to a tab of the records screen.
inline void OpenRecordsTab(Player& player, int tab) {
    player.Tap("games");
    player.WaitForScene("KifuplaySetUp");
    player.Tap("tabs/choice" + QString::number(tab));
}

// Taps what leads to a scene, which may be a new copy of the one on screen.
inline void TapInto(Player& player, const QString& button, const QString& scene) {
    const QPointer<QQuickItem> old = Scenes::Instance().ActiveRoot();
    player.Tap(button);
    player.WaitUntil([&] { return Scenes::Instance().ActiveRoot() != old; });
    player.WaitForScene(scene);
}
