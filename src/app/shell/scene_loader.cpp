/*
 * Changes scenes in coroutines that drive an effect through its steps. The SceneLoader functions
 * pick a mode and hand it to one kept object, whose Play runs the mode, lets the effect recede,
 * ends it and then starts a request that waited. SceneChange supplies a new fade as the effect.
 * The event pointer is used until LoadEnd, so the effect must outlive the scene being left.
 */
#include "app/shell/scene_loader.h"

#include "platform/log.h"

namespace {

// Steps one change at a time, above the scenes.
class SceneLoaderThread : public Behaviour {
public:
    static inline std::function<void()> EndAction;

    static SceneLoaderThread& Instance() {
        static QPointer<SceneLoaderThread> thread;
        if (!thread) {
            thread = Scenes::Create<SceneLoaderThread>("SceneLoaderThread");
            Scenes::KeepAcrossScenes(thread);
        }
        return *thread;
    }

    bool IsBusy() const { return busy; }
    void Begin(Routine mode, ISceneLoadEvent* event) { Run(Play(std::move(mode), event)); }

private:
    Routine Play(Routine mode, ISceneLoadEvent* event) {
        busy = true;
        co_await std::move(mode);
        do co_await NextFrame();
        while (!event->LoadEffectIn());
        co_await NextFrame();
        event->LoadEnd();
        busy = false;
        // Busy is already false here, or the request would only queue itself again. The slot is
        // emptied before the call, so that it can take a new request.
        if (const auto waiting = std::exchange(EndAction, nullptr)) waiting();
    }

    bool busy = false;
};

// Waits a frame before the first call, and calls the step at least once.
Routine EachFrameUntil(ISceneLoadEvent* event, bool (ISceneLoadEvent::*step)()) {
    do co_await NextFrame();
    while (!(event->*step)());
}

// Takes the name by value: the coroutine keeps its own copy after the caller's SceneRef is gone.
Routine FirstMode(QString scene, ISceneLoadEvent* event) {
    event->LoadFirst();
    Scenes::Instance().Load(scene);
    co_return;
}

Routine ChangeMode(QString scene, ISceneLoadEvent* event) {
    event->LoadStart();
    co_await EachFrameUntil(event, &ISceneLoadEvent::LoadEffectOut);
    Scenes::Instance().Load(scene);
    co_await EachFrameUntil(event, &ISceneLoadEvent::LoadEffectIdle);
}

Routine AsyncMode(QString scene, ISceneLoadEvent* event) {
    const auto load = Scenes::Instance().LoadAsync(scene);
    load->allowSceneActivation = false;
    event->LoadStart();
    co_await EachFrameUntil(event, &ISceneLoadEvent::LoadEffectOut);
    while (!load->IsDone()) {
        co_await NextFrame();
        event->LoadEffectIdle();
        // Activation is withheld until the fade-out above is over and the load is far enough; the
        // loop then goes on until the load is done.
        load->allowSceneActivation = load->Progress() >= SceneLoad::kLoaded;
    }
}

ISceneLoadEvent* NewFade() {
    auto* fade = BM::SceneObjectExtensions::CreateFromResources<SceneChangeEffect::FadeInOut>(
        "SceneChangeEffect/FadeInOut");
    fade->SetActive(false);
    return fade;
}

}  // namespace

bool SceneLoader::IsActive() { return SceneLoaderThread::Instance().IsBusy(); }

void SceneLoader::FirstScene(const SceneRef& scene, ISceneLoadEvent* event) {
    if (!event) return Scenes::Instance().Load(scene.name);
    SceneLoaderThread::Instance().Begin(FirstMode(scene.name, event), event);
}

void SceneLoader::ChangeScene(const SceneRef& scene, ISceneLoadEvent* event) {
    if (IsActive()) {
        Log::Info("シーンの遷移中に遷移呼び出し");
        // Captures the scene by copy, since this runs after the call has returned.
        SceneLoaderThread::EndAction = [scene] { SceneChange::FadeInOut(scene); };
        return;
    }
    if (!event) return Scenes::Instance().Load(scene.name);
    SceneLoaderThread::Instance().Begin(ChangeMode(scene.name, event), event);
}

void SceneLoader::ChangeSceneAsync(const SceneRef& scene, ISceneLoadEvent* event) {
    if (IsActive()) return;
    if (event) return SceneLoaderThread::Instance().Begin(AsyncMode(scene.name, event), event);
    Scenes::Instance().LoadAsync(scene.name);
}

void SceneChange::FadeIn(const SceneRef& scene) { SceneLoader::FirstScene(scene, NewFade()); }
void SceneChange::FadeInOut(const SceneRef& scene) { SceneLoader::ChangeScene(scene, NewFade()); }
void SceneChange::FadeInOutAsync(const SceneRef& scene) { SceneLoader::ChangeSceneAsync(scene, NewFade()); }

void SceneChangeEffect::FadeInOut::Show(double alpha) {
    // The effect must survive the load, as Play still calls it in the new scene.
    Scenes::KeepAcrossScenes(this);
    SetActive(true);
    image->setOpacity(alpha);
}

// At the default speed of 0.001 a full fade takes about 1000 frames, so its length follows the
// frame rate.
bool SceneChangeEffect::FadeInOut::LoadEffectOut() {
    image->setOpacity(image->opacity() + speed);
    return image->opacity() >= 1;
}

bool SceneChangeEffect::FadeInOut::LoadEffectIn() {
    image->setOpacity(image->opacity() - speed);
    return image->opacity() <= 0;
}

REGISTER_QML_TYPE(SceneChangeEffect::FadeInOut)
#include "moc_scene_loader.cpp"
