// The game started on a disk that has filled to the last byte, after it had quit cleanly or been killed on a
// small disk of its own, or on one that has since become read-only: it reaches the title and says there once
// what it cannot keep and why, and a second game on the same profile is still turned away, in a window in
// the player's language.

#include <QProcess>
#include <QTemporaryDir>

#include "app/l10n/localization.h"
#include "app/shell/scene_changer.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "tests/support/full_disk.h"
#include "tests/support/player.h"

namespace {

constexpr char kSmallDisk[] = "SHOGI_SMALL_DISK";

QProcess* StartTheGame(const QString& folder) {
    auto* game = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    game->setProcessEnvironment(environment);
    game->setProcessChannelMode(QProcess::MergedChannels);
    game->start(BuildPath("bin/shogi"), {"--offline", "--verbose", "--data-dir", folder});
    return game;
}

// Runs the real game on `folder` until its title is up, then quits it or kills it.
testing::AssertionResult PlayOnceAndLeave(const QString& folder, bool kill) {
    const std::unique_ptr<QProcess> game(StartTheGame(folder));
    QByteArray told;
    const bool up = TestClock::AwaitInRealTime([&] {
        game->waitForReadyRead(50);
        told += game->readAll();
        return told.contains("The scene Title is up") || game->state() == QProcess::NotRunning;
    });
    if (!up || game->state() != QProcess::Running) {
        game->kill();
        game->waitForFinished();
        return testing::AssertionFailure() << "the title never came: " << told.toStdString();
    }
    kill ? game->kill() : game->terminate();
    game->waitForFinished(60'000);
    if (!kill && (game->exitStatus() != QProcess::NormalExit || game->exitCode() != 0))
        return testing::AssertionFailure() << "it did not quit cleanly: " << game->readAll().toStdString();
    return testing::AssertionSuccess();
}

// How the run before ended, and what became of its disk.
enum class Before { Quit, Killed, ReadOnly };

std::string NameOf(Before before) {
    return before == Before::Quit ? "quit_" : before == Before::Killed ? "killed_" : "readOnly_";
}

class FullDiskStart : public testing::TestWithParam<std::tuple<Before, const char*>> {};

TEST_P(FullDiskStart, ReachesTheTitleSaysSoOnceAndStillTurnsASecondGameAway) {
    // Again in namespaces of its own, where a small disk is mounted that a test may fill.
    const std::optional<QString> small = OnASmallDisk(kSmallDisk, "8m");
    if (!small) return;
    const QString disk = *small;
    const auto [before, locale] = GetParam();
    const QString folder = disk + "/profile";
    // No server address is written here: the player's profile writes that file anew, which would free the
    // room that it held. The game reaches no server.
    QDir().mkpath(folder);
    ASSERT_TRUE(PlayOnceAndLeave(folder, before == Before::Killed));
    // The player has chosen the language of the test.
    Preferences::Open(folder + "/preferences.json");
    Preferences::SetInt("LanguageKeySave", QString(locale).startsWith("ja")   ? 0
                                           : QString(locale).startsWith("en") ? 1
                                                                              : 2);
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Close();
    if (before == Before::ReadOnly) {
        ASSERT_EQ(QProcess::execute("mount", {"-o", "remount,ro", disk}), 0);
    } else {
        FillToTheLastByte(disk);
    }

    Http::SetReachable(false);
    Player player({.locale = locale, .profileFolder = folder});
    player.WaitForScene("Title");
    player.WaitFor("notStored");
    const QString told = player.TextOf("notStored");
    const bool readOnly = before == Before::ReadOnly;
    EXPECT_TRUE(told.contains(Localization::GetText(readOnly ? "storage.refused" : "storage.full")))
        << told.toStdString();
    const QString notice = readOnly ? "storage.atStartRefused" : "storage.atStart";
    EXPECT_TRUE(told.contains(Localization::GetText(notice).section("%1", 1).trimmed()))
        << told.toStdString();
    player.Screenshot(QStringList{"fullDiskStart", "fullDiskStart-killed", "readOnlyStart"}[int(before)]);

    // Started from the desktop, where nobody reads the terminal, it says why in a window until it is closed.
    const std::unique_ptr<QProcess> second(StartTheGame(folder));
    QByteArray refusal;
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] {
        second->waitForReadyRead(50);
        refusal += second->readAll();
        return refusal.contains("The window says") || second->state() == QProcess::NotRunning;
    }));
    EXPECT_TRUE(refusal.contains("Another game is using"));
    EXPECT_TRUE(QString::fromUtf8(refusal).contains(Localization::GetText("start.profileInUse").simplified()))
        << refusal.toStdString();
    second->terminate();
    EXPECT_TRUE(second->waitForFinished(60'000));
    EXPECT_EQ(second->exitCode(), 1);

    // Once a run.
    player.Tap("notStored/ok");
    SceneChanger::SceneChangeStart("Title");
    player.Wait(1.2);
    EXPECT_EQ(player.Scene(), "Title");
    EXPECT_FALSE(player.Sees("notStored"));
}

INSTANTIATE_TEST_SUITE_P(Every, FullDiskStart,
                         testing::Combine(testing::Values(Before::Quit, Before::Killed, Before::ReadOnly),
                                          testing::Values("ja_JP", "en_US", "zh_CN")),
                         [](const auto& info) {
                             return NameOf(std::get<0>(info.param)) +
                                    QString(std::get<1>(info.param)).left(2).toStdString();
                         });

using ProfileInUseWindow = LanguageTest;
IN_EVERY_LANGUAGE(ProfileInUseWindow);

// The window that turns a second game away, as its player sees it.
TEST_P(ProfileInUseWindow, SaysWhyInThePlayersLanguage) {
    Player player({.locale = GetParam(), .scene = "ProfileInUse", .bare = true});
    player.WaitFor("inUse");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("inUse/message"), Localization::GetText("start.profileInUse"));
    player.Screenshot();
}

}  // namespace
