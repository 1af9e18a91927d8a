#pragma once

#include "online/game/online_game_controller.h"
#include "persistence/storage/save_data.h"
#include "tests/support/board_player.h"
#include "tests/support/hub_player.h"
#include "tests/support/hub_stand_in.h"

// Options for the title of a registered player whose id and name are `name`. `prepare` runs last.
Player::Options AtTheTitleAs(const QString& name, const QString& locale = "ja_JP",
                             std::function<void()> prepare = {});

// The real game, as "aoi", against a scripted opponent on the real hub. The title's button looks for an
// opponent at once.
class OnlineMatch {
public:
    explicit OnlineMatch(const Player::Options& options = AtTheTitleAs("aoi"));
    // The game reaches the hub through a HubStandIn.
    struct ThroughAStandIn {};
    explicit OnlineMatch(ThroughAStandIn, const Player::Options& options = AtTheTitleAs("aoi"));

    // Taps the title's button and returns when the first move can be made; the player has the side `side`.
    void Start(int side = 0);
    // The opponent's part of any start, once the game's scene is on its way.
    void AwaitStart();
    // Plays on, each move by whoever has that side.
    void Play(const QString& moves);
    // Taps through to the result sheet.
    void SkipToResult();

    OnlineGameController& Game() { return player.Board<OnlineGameController>(); }

    TestServer server;
    HubPlayer enemy{server, "ren"};
    std::unique_ptr<HubStandIn> standIn;
    BoardPlayer player;
};

// The game's part of a start against `enemy`, once its scene is on its way; returns when the first move can
// be made.
void AwaitOnlineStart(Player& player, HubPlayer& enemy);
// Plays on in a running game, each move by whoever has that side.
void PlayOnline(BoardPlayer& player, HubPlayer& enemy, const QString& moves);

// Makes the user known, and the title's button skip the lobby.
void OpenOnlinePlay(TestServer& server, const QString& user);
// Whether the scene is the real game, with its clock running.
bool IsOnlineGameRunning();
