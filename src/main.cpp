/*
 * Starts the game: prepares the process, reads the command line, claims a profile folder, then
 * builds the application, wires the game and loads the first scene or a developer tool before the
 * frame loop runs. The profile is claimed before the application exists, and a folder in use ends
 * the start there with its own message. Any other std::exception that reaches main is printed and
 * gives exit code 1.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <optional>

#include "platform/application.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/scenes.h"
#include "platform/views/sprites.h"
#include "screens/developer/developer_tools.h"
#include "screens/start/profile_in_use.h"
#include "wiring.h"

constexpr QSize kIconSize{128, 128};

// Once the title is up there is time to read the other scenes' files.
static Routine PreloadScenes() {
    while (Scenes::Instance().ActiveName() != "Title") co_await NextFrame();
    co_await Scenes::Instance().PreloadAll();
}

// Help and version are text for a terminal, which may have no display.
static bool OnlyPrintsText(int argc, char** argv) {
    const QStringList printing{"-h", "--help", "--help-all", "-v", "--version"};
    // Index 0 is the program's own name.
    for (int index = 1; index < argc; ++index)
        if (printing.contains(QString::fromLocal8Bit(argv[index]))) return true;
    return false;
}

int main(int argc, char** argv) try {
    Application::PrepareProcess();
    // Qt reads this variable while QGuiApplication is constructed, so it must be set before the
    // next statement.
    if (OnlyPrintsText(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication process(argc, argv);

    QGuiApplication::setDesktopFileName("matsukaze-shogi");
    QGuiApplication::setWindowIcon(QPixmap::fromImage(Sprites::Render("icon", kIconSize, kIconSize)));

    const QCommandLineOption profileName("profile", "Play as the profile <name>.", "name", "default");
    const QCommandLineOption dataDir("data-dir", "Keep the profile in the folder <dir>.", "dir");
    const QCommandLineOption verbose("verbose", "Write the whole log to the terminal.");
    const QCommandLineOption tool(
        "tool", "Open a developer tool instead: " + DeveloperTools::Names().join(" or ") + '.', "name");
    const QCommandLineOption offline("offline", "Play without a network, and so without a server.");
    QCommandLineParser options;
    options.setApplicationDescription("Matsukaze Shogi");
    options.addHelpOption();
    options.addVersionOption();
    options.addOptions({profileName, dataDir, offline, verbose, tool});
    // Prints and exits here for help, version or an unknown option, so none of them gets as far as
    // claiming a profile.
    options.process(process);
    if (options.isSet(verbose)) Log::SetTerminalLevel(Log::Level::Info);
    if (options.isSet(offline)) Http::SetReachable(false);

    // A given --data-dir wins over --profile.
    const QString folder =
        options.isSet(dataDir) ? options.value(dataDir) : Profile::FolderOf(options.value(profileName));
    // Declared outside the try so that it lives until main ends, and before the application so
    // that it is destroyed after it.
    std::optional<Profile> profile;
    try {
        profile.emplace(folder);
    } catch (const Profile::InUse& refused) {
        std::fprintf(stderr, "shogi: %s\n", refused.what());
        return ProfileInUse::Tell(folder);
    }
    Application application(AudioOutput::Speakers());
    WireGame();
    if (options.isSet(tool)) {
        DeveloperTools::Open(options.value(tool));
    } else {
        Scenes::Instance().Load(kFirstScene);
    }
    FrameLoop::Instance().Runner().Run(PreloadScenes());
    application.Run();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "shogi: %s\n", error.what());
    return 1;
}
