/*
 * Trains a player in an endless routine, one tuning pass at a time, and saves its tables at every
 * twentieth pass. The view properties tell the screen how the passes and saves went.
 */
#include "ai/tools/learning_manager.h"

#include <QDir>
#include <cstring>

#include "ai/parameter_file_handler.h"
#include "ai/tools/parameter_tuner.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/whole_file.h"

namespace {

constexpr float kStepSize = 0.7f;
constexpr float kWeightDecay = 0.000625f;
constexpr int kPassesPerSave = 20;
constexpr double kRestSeconds = 2;

}  // namespace

QString LearningManager::OutputFolder() { return Profile::DataFolder() + "/Assets/TextResources"; }

Routine LearningManager::Learn() {
    // The tuner keeps a reference to the player, so both live in the routine and the player is
    // declared first.
    AIforLearning ai;
    ParameterTuner tuner(ai, NeighborHolder::Instance());
    for (;;) {
        tuner.StartTuning(kStepSize, kWeightDecay);
        SetPasses(Passes() + 1);
        if (Passes() % kPassesPerSave == 0) Save(ai);
        // The wait hands the frame back; without it the loop would hold up the screen for good.
        co_await Seconds(kRestSeconds);
    }
}

void LearningManager::Save(const AIforLearning& ai) {
    try {
        ai.OutputTables(OutputFolder().toStdString());
    } catch (const ParameterFileHandler::WriteError& error) {
        // Learning goes on, and the next save tries again.
        Log::Error(QString("The tables of pass %1 were not saved: %2").arg(Passes()).arg(error.what()));
        const QDir folder(OutputFolder());
        // An earlier save counts only if both files are there.
        SetEarlierKept(folder.exists(AIforLearning::outputFileNameKP) &&
                       folder.exists(AIforLearning::outputFileNameKKP));
        SetUnsavedPass(Passes());
        const WholeFile::Fault fault{error.code, QString::fromLocal8Bit(std::strerror(error.code))};
        SetStorageFull(fault.IsFull());
        SetUnsavedReason(fault.reason);
        return;
    }
    SetSavedPasses(Passes());
    // If pass 20 is saved and 40 fails, the screen has 20 saved and 40 unsaved; a success at 60
    // makes them 60 and 0.
    SetUnsavedPass(0);
    Log::Info(QString("loopCnt: %1").arg(Passes()));
}

REGISTER_QML_TYPE(LearningManager)
#include "moc_learning_manager.cpp"
