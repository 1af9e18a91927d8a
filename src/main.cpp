#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <algorithm>
#include <cstdio>

#include "app/screens/developer/developer_tools.h"
#include "platform/application.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/scenes.h"
#include "platform/views/sprites.h"
#include "wiring.h"

constexpr QSize kIconSize{128, 128};

// Once the title is up there is time to read the other scenes' files.
static Routine PreloadScenes() {
    while (Scenes::Instance().ActiveName() != "Title") co_await NextFrame();
    co_await Scenes::Instance().PreloadAll();
}

// Help and version only print, so they need no display.
static bool OnlyPrints(int argc, char** argv) {
    const QByteArrayList printing{"-h", "--help", "--help-all", "-v", "--version"};
    return std::any_of(argv + 1, argv + argc, [&](const char* arg) { return printing.contains(arg); });
}

int main(int argc, char** argv) try {
    Application::PrepareProcess();
    if (OnlyPrints(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    options.process(process);
    if (options.isSet(verbose)) Log::SetTerminalLevel(Log::Level::Info);
    if (options.isSet(offline)) Http::SetReachable(false);

    const Profile profile(options.isSet(dataDir) ? options.value(dataDir)
                                                 : Profile::FolderOf(options.value(profileName)));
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
