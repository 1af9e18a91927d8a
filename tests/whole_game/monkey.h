#pragma once

#include <random>

#include "tests/support/player.h"
#include "tests/support/test_server.h"

// The buttons and fields in `view` that a tap would reach, from the top down.
QList<QQuickItem*> TappableTargets(QRectF view);

// Plays at random: taps whatever can be tapped, types, drags, presses the back key, waits, sends the game to
// the background, and takes the server away and brings it back. It never quits the game.
class Monkey {
public:
    Monkey(Player& player, TestServer& server, unsigned seed);

    // Fails the test at a negative balance, and at a screen that offers nothing or that it never gets out of.
    void Play(int actions);

    // How often each scene was entered.
    QMap<QString, int> visits;

private:
    void Act();
    void TapSomething();
    void CheckWayOut();
    int Below(qsizetype limit) { return static_cast<int>(random() % limit); }

    Player& player;
    TestServer& server;
    std::mt19937 random;
    bool serverIsUp = true;
    QString scene;
    int actionsInScene = 0;
    double lastTapTime = 0;
};
