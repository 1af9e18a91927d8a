/*
 * Opens a developer tool by name. Open looks the name up in kTools, prepares what the tool needs
 * and loads its scene; an unknown name or a folder that cannot be made throws before the scene
 * changes.
 */
#include "screens/developer/developer_tools.h"

#include <QDir>

#include "ai/tools/checkmate_analyze_tester.h"
#include "ai/tools/learning_manager.h"
#include "app/l10n/language.h"
#include "platform/scenes.h"
#include "screens/start/boot.h"

namespace {

struct Tool {
    const char* name;
    const char* scene;
    // None for a tool that tries out the running game's services instead of writing files.
    QString (*outputFolder)();
};

constexpr Tool kTools[] = {
    {"mates", "MateExtraction", CheckmateAnalyzeTester::OutputFolder},
    {"learning", "Learning", LearningManager::OutputFolder},
    {"ads", "AdMainSample", nullptr},
    {"storage", "StorageTest", nullptr},
};

}  // namespace

QStringList DeveloperTools::Names() {
    QStringList names;
    for (const Tool& tool : kTools) names << tool.name;
    return names;
}

void DeveloperTools::Open(const QString& name) {
    // Names keeps the order of kTools, so this index serves both.
    const qsizetype index = Names().indexOf(name);
    if (index < 0) throw std::runtime_error("the tools are: " + Names().join(", ").toStdString());
    // "mates" has a folder function, so its folder is made; "ads" has none and gets the running
    // game's objects instead.
    if (kTools[index].outputFolder) {
        const QString folder = kTools[index].outputFolder();
        if (!QDir().mkpath(folder)) throw std::runtime_error("cannot make " + folder.toStdString());
    } else {
        Main::CreateRunLongObjects();
    }
    Language::SetLanguage();
    Scenes::Instance().Load(kTools[index].scene);
}
