#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/online_match.h"

// Real games on the real hub of one TestServer, each in a process of its own, since a process holds one
// game. The test's program starts itself again with only the current test, and tells it through `variable`
// where the server listens and what else it needs:
//     TwoGames games("SHOGI_OTHER_GAME");
//     if (const auto told = games.Told()) { ...the other game, with told->value(0)...; return; }
//     games.Share(server);
//     games.Start("ren", {folder});
//     ...the first game...
//     games.AwaitEnd("ren", 0);
class TwoGames {
public:
    explicit TwoGames(const char* variable) : variable(variable) {}

    // In a started process: the lines it was told, with the server already in use. Nothing in the first.
    std::optional<QStringList> Told() const;
    // Hand-driven clocks in several processes cannot keep step, so neither the hub nor the watchdogs look at
    // theirs.
    static void Share(TestServer& server);
    // Starts the current test again as `name`, told `lines`, with its temporary files in `temporary`.
    QProcess& Start(TestServer& server, const QString& name, const QStringList& lines,
                    const QString& temporary);
    void AwaitEnd(const QString& name, int exitCode);
    QByteArray OutputOf(const QString& name) { return processes[name].readAll(); }
    // What every started game has printed since last read, each under its name.
    QByteArray Output();

    // Frames pass for as long as the other processes take, and no faster than real time: each game waits for
    // the other as a phone would, so that one does not give up on the other (after 12 s of its own clock,
    // say) while the other, on a loaded machine, is still loading its board.
    static bool AwaitWithFrames(const std::function<bool()>& condition, double seconds = kPatience);
    // Taps nothing: after the taps that look for an opponent, returns once the game can be played.
    static void AwaitMatch(BoardPlayer& player);
    // From the title: looks for an opponent by the taps of `look` (the title's button when none), makes the
    // file `waiting` once the hub has seated the player, and returns once the game can be played.
    static void LookForAnOpponent(BoardPlayer& player, const QString& waiting,
                                  const std::function<void()>& look = {});
    // Makes an empty file, by which one process tells the others that it has come so far.
    static void Touch(const QString& path);
    // Makes this game's moves of `moves`, each once the other's move before it has come.
    static void PlayOwnHalf(BoardPlayer& player, const QString& moves);

    static constexpr double kPatience = 240;

private:
    const char* variable;
    std::map<QString, QProcess> processes;
};

// The test's own side of two such games: a server whose hub both share, with `first` signed in as the player
// who hosts and `second` known, the folder the games are told, and their processes. Each game is told the
// folder, its name and `lines`.
template <class Param>
struct TwoGamesTest : testing::TestWithParam<Param> {
    explicit TwoGamesTest(const char* variable) : games(variable) {}

    void OpenFor(const char* first, const char* second) {
        OpenOnlinePlay(server.emplace(), first);
        server->AddUser(second);
        server->hostSeat = 0;
        TwoGames::Share(*server);
    }
    void Start(const QString& name, const QStringList& lines = {}) {
        games.Start(*server, name, QStringList{folder.path(), name} + lines, folder.path());
    }
    // The first game, and once the hub has seated it, the second, so that the first hosts.
    void StartInTurn(const QString& first, const QString& second, const QStringList& lines = {}) {
        Start(first, lines);
        AwaitFile(first + ".waiting");
        Start(second, lines);
    }
    // Until a game has made `file` in the folder.
    void AwaitFile(const QString& file) {
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return QFile::exists(folder.filePath(file)); },
                                               TwoGames::kPatience))
            << file.toStdString() << games.Output().toStdString();
    }
    // The results that the server holds for the games of the player, joined by commas.
    QString ServerResult(const QString& name) {
        return server->Sql()
            .Value("SELECT group_concat(result) FROM online_games WHERE generate_id = ?", {name})
            .toString();
    }

    QTemporaryDir folder;
    std::optional<TestServer> server;
    TwoGames games;
};
