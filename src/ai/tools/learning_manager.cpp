#include "ai/tools/learning_manager.h"

#include "ai/tools/parameter_tuner.h"
#include "platform/log.h"
#include "platform/profile.h"

namespace {

constexpr float kStepSize = 0.7f;
constexpr float kWeightDecay = 0.000625f;
constexpr int kPassesPerSave = 20;
constexpr double kRestSeconds = 2;

}  // namespace

QString LearningManager::OutputFolder() { return Profile::DataFolder() + "/Assets/TextResources"; }

Routine LearningManager::Learn() {
    AIforLearning ai;
    ParameterTuner tuner(ai, NeighborHolder::Instance());
    for (;;) {
        tuner.StartTuning(kStepSize, kWeightDecay);
        SetPasses(Passes() + 1);
        if (Passes() % kPassesPerSave == 0) {
            ai.OutputKPValues(OutputFolder().toStdString());
            ai.OutputKKPValues(OutputFolder().toStdString());
            SetSavedPasses(Passes());
            Log::Info(QString("loopCnt: %1").arg(Passes()));
        }
        co_await Seconds(kRestSeconds);
    }
}

REGISTER_QML_TYPE(LearningManager)
#include "moc_learning_manager.cpp"
