#pragma once

#include "platform/scenes.h"
#include "platform/views/image_view.h"

// A second, smaller way between scenes, for when the save data has just been wiped: it leaves no history.

// The steps of an effect around a scene change; those that return a bool are called each frame until true.
class ISceneLoadEvent {
public:
    virtual ~ISceneLoadEvent() = default;

    virtual void LoadFirst() = 0;
    virtual void LoadStart() = 0;
    virtual bool LoadEffectOut() = 0;
    virtual bool LoadEffectIdle() = 0;
    virtual bool LoadEffectIn() = 0;
    virtual void LoadEnd() = 0;
};

// A scene by name or by build index.
struct SceneRef {
    SceneRef(const char* sceneName) : name(sceneName) {}
    SceneRef(QString sceneName) : name(std::move(sceneName)) {}
    SceneRef(int sceneBuildIndex) : name(Scenes::Instance().NameAt(sceneBuildIndex)) {}

    QString name;
};

// Without an effect each of these loads the scene at once.
namespace SceneLoader {

bool IsActive();

// Loads the scene under the effect and lets the effect recede.
void FirstScene(const SceneRef& scene, ISceneLoadEvent* event);
// During another change it waits for that one's end, and then takes a plain fade; only the last such request
// runs.
void ChangeScene(const SceneRef& scene, ISceneLoadEvent* event);
// Does nothing during another change.
void ChangeSceneAsync(const SceneRef& scene, ISceneLoadEvent* event);

}  // namespace SceneLoader

// The loader's ways, each with a new fade.
namespace SceneChange {

void FadeIn(const SceneRef& scene);
inline void FadeInAsync(const SceneRef& scene) { FadeIn(scene); }
void FadeInOut(const SceneRef& scene);
void FadeInOutAsync(const SceneRef& scene);

}  // namespace SceneChange

namespace SceneChangeEffect {

class FadeInOut : public SceneObject, public ISceneLoadEvent {
    Q_OBJECT
    SCENE_REF(ImageView, image)
    // The change of opacity in each frame.
    SCENE_VALUE(float, speed, 0.001f)

public:
    void LoadFirst() override { Show(1); }
    void LoadStart() override { Show(0); }
    bool LoadEffectOut() override;
    bool LoadEffectIdle() override { return true; }
    bool LoadEffectIn() override;
    void LoadEnd() override { Scenes::Destroy(this); }

private:
    void Show(double alpha);
};

}  // namespace SceneChangeEffect
