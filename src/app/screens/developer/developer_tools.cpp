/*
 * Opens a developer tool by name: the table supplies its scene and its output folder, which must
 * exist before the scene loads. An unknown name or a folder that cannot be made throws, and no
 * scene is loaded.
 */
#include "app/screens/developer/developer_tools.h"

#include <QDir>

#include "ai/tools/checkmate_analyze_tester.h"
#include "ai/tools/learning_manager.h"
#include "app/l10n/language.h"
#include "platform/scenes.h"

namespace {

struct Tool {
    const char* name;
    const char* scene;
    QString (*outputFolder)();
};

constexpr Tool kTools[] = {
    {"mates", "MateExtraction", CheckmateAnalyzeTester::OutputFolder},
    {"learning", "Learning", LearningManager::OutputFolder},
};

}  // namespace

QStringList DeveloperTools::Names() {
    QStringList names;
    for (const Tool& tool : kTools) names << tool.name;
    return names;
}

void DeveloperTools::Open(const QString& name) {
    // Names keeps the order of kTools, so the position found there also indexes the table.
    const qsizetype index = Names().indexOf(name);
    if (index < 0) throw std::runtime_error("the tools are: " + Names().join(", ").toStdString());
    const QString folder = kTools[index].outputFolder();
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot make " + folder.toStdString());
    Language::SetLanguage();
    Scenes::Instance().Load(kTools[index].scene);
}
