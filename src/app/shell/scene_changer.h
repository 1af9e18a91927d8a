#pragma once

#include "platform/run_long.h"
#include "platform/scenes.h"

// The one way in which screens change: the next scene loads while the screen fades to black, and fades in.
// A request made while a change is pending starts nothing.
class SceneChanger : public Behaviour {
    Q_OBJECT

public:
    static constexpr float kDefaultFade = 0.2f;
    // Into a game, from a set-up screen or the title.
    static constexpr float kGameFade = 0.6f;

    static inline QPointer<SceneChanger> instance;
    // The next scene arrives without a fade-in.
    static inline bool FadeOffFlg = false;
    // The scene last asked for by name, and the one asked for before it.
    static inline QString NowSceneName = "_Start";
    static inline QString LastSceneName = "_Start";
    static inline const RunLong fresh{FadeOffFlg, NowSceneName, LastSceneName};

    // Only this form is remembered for SceneBack.
    static void SceneChangeStart(const QString& sceneName);
    static void SceneChangeStart(const QString& sceneName, float fadeTime);
    static void SceneChangeStart(int sceneNum);
    // To the screen before this one, or to the title.
    static void SceneBack();
    static void SetLastSceneName(const QString& name);

    static bool IsChanging() { return instance && instance->async; }

protected:
    void Awake() override { Register(); }
    void OnSceneLoaded(const QString& /*name*/) override { Register(); }
    void Step(float frameTime) override;

private:
    static void Change(const QString& sceneName, float fadeTime);
    void Register();

    std::shared_ptr<SceneLoad> async;
    bool sceneChangeOk = false;
    QStringList sceneNameHistory;
};
