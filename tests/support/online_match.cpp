#include "tests/support/online_match.h"

#include "app/shell/scene_changer.h"
#include "platform/string_extensions.h"

Player::Options AtTheTitleAs(const QString& name, const QString& locale, std::function<void()> prepare) {
    return {.locale = locale, .scene = "Title", .prepare = [=] {
                SaveData::GenerateId.Set(name);
                SaveData::UserName.Set(name);
                if (prepare) prepare();
            }};
}

void OpenOnlinePlay(TestServer& server, const QString& user) {
    server.AddUser(user);
    server.Sql().Run("UPDATE general_settings SET int1 = 0 WHERE id = 23");
}

bool IsOnlineGameRunning() {
    const auto* game = qobject_cast<OnlineGameController*>(Scenes::Instance().ActiveRoot());
    return game && game->clock->Running() && !SceneChanger::IsChanging();
}

OnlineMatch::OnlineMatch(const Player::Options& options) : player((OpenOnlinePlay(server, "aoi"), options)) {
    player.Wait(1);
}

OnlineMatch::OnlineMatch(ThroughAStandIn, const Player::Options& options)
    : standIn(std::make_unique<HubStandIn>(server)), player((OpenOnlinePlay(server, "aoi"), options)) {
    player.Wait(1);
}

void OnlineMatch::Start(int side) {
    server.hostSeat = 1 - side;
    enemy.Join();
    player.Tap("online");
    AwaitStart();
}

void OnlineMatch::AwaitStart() { AwaitOnlineStart(player, enemy); }

void OnlineMatch::Play(const QString& moves) { PlayOnline(player, enemy, moves); }

void AwaitOnlineStart(Player& player, HubPlayer& enemy) {
    player.WaitFor("readyFilter");
    enemy.Ready();
    player.WaitUntil(IsOnlineGameRunning);
}

void PlayOnline(BoardPlayer& player, HubPlayer& enemy, const QString& moves) {
    const auto game = [&]() -> OnlineGameController& { return player.Board<OnlineGameController>(); };
    for (const QString& move : StringExtensions::SubstringAtCount(moves, Te::kTextLength)) {
        const int turn = game().gameTurn();
        if (turn % 2 == enemy.Seat()) {
            const auto received = [&] {
                player.log.Holds("");
                return player.log.lines.filter("ActionReceive: command = ").size();
            };
            const qsizetype before = received();
            ASSERT_TRUE(enemy.Play(player.Moves() + move));
            // The hub's clock runs from its relay of the move, and the game's from its arrival: no frame runs
            // while the move is on its way, however long a loaded machine takes to bring it.
            (void)TestClock::AwaitInRealTime([&] { return received() > before; }, 5);
            player.WaitUntil([&] { return game().gameTurn() > turn && !game().animating; });
        } else {
            player.Play(move);
        }
        // The move goes out in the next frame, and the one after it waits for the hub's reply.
        TestClock::RunFrames(2);
    }
}

void OnlineMatch::SkipToResult() {
    player.Tap("skip");
    if (player.Sees("ratingPage")) player.Tap("ratingPage/next");
    player.Wait(2.5);
}
