#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/application.h"
#include "platform/log.h"

// Qt, the font libraries and the drivers keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libQt6Qml\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    const QTemporaryDir home;
    for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME"}) qputenv(folder, home.path().toUtf8());
    testing::InitGoogleTest(&argc, argv);
    Application::PrepareProcess();
    const QGuiApplication process(argc, argv);
    if (qEnvironmentVariableIsSet("SHOGI_VERBOSE")) Log::SetTerminalLevel(Log::Level::Info);
    return RUN_ALL_TESTS();
}
