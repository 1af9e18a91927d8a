#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/application.h"
#include "platform/log.h"

// A Qt process that needs no display and leaves the user's folders alone. Child processes inherit that.
class OffscreenProcess {
public:
    OffscreenProcess(int& argc, char** argv) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        qputenv("LC_ALL", "C.UTF-8");
        for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME"}) qputenv(folder, home.path().toUtf8());
        if (qEnvironmentVariableIsSet("SHOGI_VERBOSE")) Log::SetTerminalLevel(Log::Level::Info);
        Application::PrepareProcess();
        process.emplace(argc, argv);
    }

private:
    QTemporaryDir home;
    std::optional<QGuiApplication> process;
};
