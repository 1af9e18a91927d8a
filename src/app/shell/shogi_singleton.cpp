/*
 * The first object to wake takes `instance` and fixes the build order of the scenes; a later one
 * has itself destroyed. Start then applies the screen setting, has the mate problems read if they
 * are wired, and sets the opening book loading as a routine. The name lists and stageManager are
 * static and work without the object.
 */
#include "app/shell/shogi_singleton.h"

#include <QMetaEnum>
#include <stdexcept>

#include "ai/opening_book_manager.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/screen_saver.h"

namespace {

constexpr Trilingual kPerson{"対人", "VS", "对人"};
constexpr Trilingual kBeginner{"レベル入門", "Beginner", "入门等级"};
constexpr Trilingual kLevel{"レベル%1", "Level %1", "等級%1"};

}  // namespace

QStringList ShogiSingleton::PlayerStrings(int language) {
    QStringList names{kPerson.In(language), kBeginner.In(language)};
    // Two names are already in, so `level` runs from 1 to 15 and the list ends at 17.
    for (int level = 1; names.size() < CpuLevelMax; ++level) names << kLevel.In(language).arg(level);
    return names;
}

StageManager& ShogiSingleton::stageManager() {
    // Start passes over a missing catalogue, but a reference cannot be empty, so this throws.
    if (!stageCatalogue) throw std::logic_error("the mate problems have not been wired to the shell");
    return stageCatalogue();
}

void ShogiSingleton::SleepSetting(bool notSleep) { ScreenSaver::Instance().SetKeepAwake(notSleep); }

void ShogiSingleton::Awake() {
    if (instance) return Scenes::Destroy(this);
    instance = this;
    const QMetaEnum scenes = QMetaEnum::fromType<SceneName>();
    QStringList names;
    // Keys come in order of declaration, which equals the build index only while no SceneName is
    // given a value of its own.
    for (int index = 0; index < scenes.keyCount(); ++index) names << scenes.key(index);
    Scenes::Instance().SetBuildOrder(names);
}

void ShogiSingleton::Start() {
    SleepSetting(GameSetting::notSleep.Get());
    if (stageCatalogue) stageCatalogue();
    Run(LoadOpeningBook());
}

Routine ShogiSingleton::LoadOpeningBook() {
    co_await OpeningBookManager::Load(JousekiData::BuiltIn().bookDB);
    Log::Info("定跡データのロード完了");
}

REGISTER_QML_TYPE(ShogiSingleton)
#include "moc_shogi_singleton.cpp"
