#pragma once

#include <QHash>
#include <memory>
#include <optional>

#include "platform/frame_loop.h"

// A scene on its way.
class SceneLoad {
public:
    static constexpr float kLoaded = 0.9f;

    // kLoaded once the scene only waits for its activation, 1 once it is shown.
    float Progress() const;
    bool IsDone() const { return done; }

    bool allowSceneActivation = true;

private:
    friend class Scenes;

    QString name;
    QPointer<QQmlComponent> component;
    bool done = false;
};

// The scene on screen, the objects kept above it, and the making and destroying of objects.
//
// The scene "Title" is the file TitleScene.qml and the resource "Effects/Error Dialog" is
// ErrorDialogTemplate.qml, in whichever folder of src/ they lie.
class Scenes : public QObject {
    Q_OBJECT
    // The topmost layer, for what must cover everything for a moment, such as an open drop-down.
    Q_PROPERTY(QQuickItem* overlay MEMBER overlay CONSTANT)

public:
    Scenes(QQmlEngine* engine, QQuickItem* canvas);
    ~Scenes() override;
    static Scenes& Instance();

    // The scenes that have an index, in its order.
    void SetBuildOrder(const QStringList& names) { buildOrder = names; }
    QString NameAt(int buildIndex) const { return buildOrder.value(buildIndex); }
    void AddScene(const QString& name, const QUrl& url);
    bool HasScene(const QString& name) const;

    // The scene is replaced at the start of the next frame, never under the caller's feet. One that cannot be
    // loaded is logged and leaves the old scene where it is.
    void Load(const QString& name);
    void Load(int buildIndex) { Load(NameAt(buildIndex)); }
    std::shared_ptr<SceneLoad> LoadAsync(const QString& name);
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex) { return LoadAsync(NameAt(buildIndex)); }

    // Reads a scene's files in the background, so that loading it later is quick.
    void Preload(const QString& name);
    // The same for every scene that has an index, one after another.
    Routine PreloadAll();

    const QString& ActiveName() const { return activeName; }
    QQuickItem* ActiveRoot() const { return activeRoot; }

    // An awake copy of a template in `parent`, or in the scene when there is none. Throws std::runtime_error
    // when the template is broken or not a T. `properties` fills its required properties.
    template <typename T = SceneObject>
    static T* Instantiate(QQmlComponent* prototype, QQuickItem* parent = nullptr,
                          const QVariantMap& properties = {}) {
        return static_cast<T*>(Instance().Copy(prototype, T::staticMetaObject, parent, properties));
    }
    QQmlComponent* Resource(const QString& path);

    // A new, awake T without a look, in `parent`, or in the scene when there is none.
    template <typename T>
    static T* Create(const QString& name, QQuickItem* parent = nullptr) {
        T* object = nullptr;
        FrameLoop::Instance().MakeAndWake([&] {
            object = new T;
            object->setObjectName(name);
            Instance().Adopt(object, parent);
        });
        return object;
    }

    // Moves `object` above the scenes for the rest of the run; its z orders it there. It must come from
    // Create or from a Resource: what a scene's own file declares cannot outlive that file's bindings.
    static void KeepAcrossScenes(QQuickItem* object);

    // Hides `object` after `seconds` and deletes it at the end of that frame. None is ignored.
    static void Destroy(QQuickItem* object, double seconds = 0);

signals:
    void sceneLoaded(const QString& name);

private:
    QQmlComponent* Component(const QString& fileName, QQmlComponent::CompilationMode mode);
    std::shared_ptr<SceneLoad> StartLoad(const QString& name, QQmlComponent::CompilationMode mode);
    QQuickItem* Copy(QQmlComponent* prototype, const QMetaObject& type, QQuickItem* parent,
                     const QVariantMap& properties);
    void Adopt(QQuickItem* object, QQuickItem* parent);
    QQuickItem* NewLayer(double z);
    void ActivateDueScene();
    void Activate(const SceneLoad& load);
    void DeleteDoomed();

    QQmlEngine* engine;
    QQuickItem* canvas;
    QQuickItem* sceneLayer;
    QQuickItem* keptLayer;
    QQuickItem* overlay;
    QPointer<QQuickItem> activeRoot;
    QString activeName;
    QStringList buildOrder;
    QHash<QString, QUrl> files;
    QHash<QString, QQmlComponent*> components;
    std::shared_ptr<SceneLoad> dueLoad;
    std::vector<QPointer<QQuickItem>> doomed;
};

namespace BM::SceneObjectExtensions {

template <typename T = SceneObject>
T* CreateFromResources(const QString& path) {
    return Scenes::Instantiate<T>(Scenes::Instance().Resource(path));
}

// Takes `object` out of its parent at once and deletes it after `time` seconds.
void Destroy(SceneObject* object, float time = 0);

// Another copy of the template that `object` came from, with its name, position, scale and rotation.
SceneObject* CloneObject(const SceneObject* object, std::optional<bool> active, QQuickItem* parent);

template <typename T>
T* Clone(const T* object, std::optional<bool> active = std::nullopt, QQuickItem* parent = nullptr) {
    return qobject_cast<T*>(CloneObject(object, active, parent));
}

}  // namespace BM::SceneObjectExtensions
