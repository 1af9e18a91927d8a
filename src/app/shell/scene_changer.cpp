/*
 * Loads the next scene behind a fade and lets it in only when both are ready. Change starts the
 * load and the fade-out, Step polls them, and Register, run when a scene arrives or a load fails,
 * clears the pending state and may fade back in. FadeOffFlg tells Register whether to skip that
 * fade-in.
 */
#include "app/shell/scene_changer.h"

#include "app/shell/screen_fade_manager.h"
#include "platform/log.h"

namespace {
void LogFadeEnd() { Log::Info("フェードイン完了"); }
}  // namespace

void SceneChanger::SceneChangeStart(const QString& sceneName) {
    if (instance) instance->sceneNameHistory.append(sceneName);
    SceneChangeStart(sceneName, kDefaultFade);
}

void SceneChanger::SceneChangeStart(const QString& sceneName, float fadeTime) {
    SetLastSceneName(sceneName);
    Change(sceneName, fadeTime);
}

void SceneChanger::SceneChangeStart(int sceneNum) {
    Change(Scenes::Instance().NameAt(sceneNum), kDefaultFade);
}

void SceneChanger::SceneBack() {
    QStringList history = instance ? std::exchange(instance->sceneNameHistory, {}) : QStringList();
    if (history.size() < 2) return SceneChangeStart("Title");
    // With Title, A, B kept, B is dropped and A taken out, leaving Title; the call below appends A
    // again. With fewer than two names the list starts anew from the title.
    history.removeLast();
    const QString previous = history.takeLast();
    instance->sceneNameHistory = history;
    SceneChangeStart(previous);
}

void SceneChanger::SetLastSceneName(const QString& name) {
    LastSceneName = std::exchange(NowSceneName, name);
}

void SceneChanger::Change(const QString& sceneName, float fadeTime) {
    // Without a changer there is no Step to finish a held load, so the scene loads at once.
    if (!instance) return Scenes::Instance().Load(sceneName);
    if (IsChanging()) return;
    FadeOffFlg = false;
    instance->async = Scenes::Instance().LoadAsync(sceneName);
    instance->async->allowSceneActivation = false;
    ScreenFadeManager::Instance().FadeOut(fadeTime, Qt::black, [] {
        LogFadeEnd();
        instance->sceneChangeOk = true;
    });
}

void SceneChanger::Step(float /*frameTime*/) {
    if (!async) return;
    // A load that ended without a new scene has failed; the old screen comes back.
    if (async->IsDone()) return Register();
    async->allowSceneActivation = sceneChangeOk && async->Progress() >= SceneLoad::kLoaded;
}

void SceneChanger::Register() {
    // With no changer alive before this one, the fade-in is skipped.
    if (!instance) FadeOffFlg = true;
    instance = this;
    async = nullptr;
    sceneChangeOk = false;
    if (!std::exchange(FadeOffFlg, true))
        ScreenFadeManager::Instance().FadeIn(kDefaultFade, Qt::black, LogFadeEnd);
}

REGISTER_QML_TYPE(SceneChanger)
#include "moc_scene_changer.cpp"
