/*
 * Swaps the scene on screen and makes, keeps and deletes the objects in it. A request only leaves
 * a note, and the work is done at the edges of a frame: a load waits in dueLoad until a frame
 * starts, and a destroyed object waits in doomed until one ends. Scenes, copies of templates and
 * clones all come out of Copy, while Component finds and caches the files behind scenes and
 * resources.
 */
#include "platform/scenes.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QQmlContext>
#include <stdexcept>

#include "platform/log.h"
#include "platform/pending_work.h"

namespace {

Scenes* instance = nullptr;

// Underscores drop out, so "Main_Menu" becomes MainMenuScene.qml. Registering, asking and loading
// all go through here and so agree on the key.
QString SceneFile(QString name) { return name.remove('_') + "Scene.qml"; }

}  // namespace

// A load without a component, or with one that failed, also counts as kLoaded. That lets it reach
// Activate, which reports the error, instead of waiting for ever.
float SceneLoad::Progress() const {
    if (done) return 1;
    return component && component->isLoading() ? 0 : kLoaded;
}

Scenes::Scenes(QQmlEngine* engine, QQuickItem* canvas)
    : engine(engine), canvas(canvas), sceneLayer(NewLayer(0)), keptLayer(NewLayer(1)), overlay(NewLayer(2)) {
    instance = this;
    for (QDirIterator file(":/qml", {"*Scene.qml", "*Template.qml"}, QDir::Files,
                           QDirIterator::Subdirectories);
         file.hasNext();) {
        // The iterator yields paths such as ":/qml/x/TitleScene.qml"; with "qrc" in front they
        // become URLs that the engine can open. The key is the bare file name, so names must be
        // unique across folders.
        const QUrl url("qrc" + file.next());
        files.insert(file.fileName(), url);
    }
    connect(&FrameLoop::Instance(), &FrameLoop::frameStarting, this, &Scenes::ActivateDueScene);
    connect(&FrameLoop::Instance(), &FrameLoop::frameEnded, this, &Scenes::DeleteDoomed);
}

Scenes::~Scenes() {
    for (QQuickItem* layer : {sceneLayer, keptLayer, overlay}) FrameLoop::Instance().Dispose(layer);
    qDeleteAll(components);
    instance = nullptr;
}

Scenes& Scenes::Instance() {
    if (!instance) throw std::logic_error("the game has no window");
    return *instance;
}

QQuickItem* Scenes::NewLayer(double z) {
    auto* layer = new QQuickItem(canvas);
    layer->setSize(canvas->size());
    layer->setZ(z);
    return layer;
}

void Scenes::AddScene(const QString& name, const QUrl& url) { files.insert(SceneFile(name), url); }

bool Scenes::HasScene(const QString& name) const { return files.contains(SceneFile(name)); }

// Null when no such file is known. The mode counts only for the first request: a Load that follows
// a Preload gets the same component, perhaps still loading, and the scene then waits for it.
QQmlComponent* Scenes::Component(const QString& fileName, QQmlComponent::CompilationMode mode) {
    if (!files.contains(fileName)) return nullptr;
    QQmlComponent*& component = components[fileName];
    if (component) return component;
    component = new QQmlComponent(engine, files[fileName], mode);
    if (component->isLoading()) {
        // The connection owns the PendingWork, which therefore lasts until the component's status
        // changes.
        const auto pending = std::make_shared<std::optional<PendingWork>>(std::in_place);
        connect(component, &QQmlComponent::statusChanged, this, [pending] { pending->reset(); });
    }
    return component;
}

QQmlComponent* Scenes::Resource(const QString& path) {
    return Component(path.section('/', -1).remove(' ') + "Template.qml", QQmlComponent::PreferSynchronous);
}

void Scenes::Preload(const QString& name) { Component(SceneFile(name), QQmlComponent::Asynchronous); }

Routine Scenes::PreloadAll() {
    // Iterates over a copy, since buildOrder may be replaced while the routine is suspended.
    for (const QStringList names = buildOrder; const QString& name : names) {
        const QQmlComponent* scene = Component(SceneFile(name), QQmlComponent::Asynchronous);
        while (scene && scene->isLoading()) co_await NextFrame();
    }
}

void Scenes::Load(const QString& name) { StartLoad(name, QQmlComponent::PreferSynchronous); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const QString& name) {
    return StartLoad(name, QQmlComponent::Asynchronous);
}

std::shared_ptr<SceneLoad> Scenes::StartLoad(const QString& name, QQmlComponent::CompilationMode mode) {
    // A newer request displaces the one still waiting. The old load is marked done, though its
    // scene never shows, so that whoever waits for it gets on.
    if (dueLoad) dueLoad->done = true;
    dueLoad = std::make_shared<SceneLoad>();
    dueLoad->name = name;
    dueLoad->component = Component(SceneFile(name), mode);
    return dueLoad;
}

void Scenes::ActivateDueScene() {
    if (!dueLoad || !dueLoad->allowSceneActivation || dueLoad->Progress() < SceneLoad::kLoaded) return;
    // Emptied before the activation, so that a load requested by the new scene while it is being
    // made stays due for a later frame.
    const auto load = std::exchange(dueLoad, nullptr);
    Log::Guarded(qPrintable("the scene " + load->name), [&] { Activate(*load); });
    load->done = true;
}

void Scenes::Activate(const SceneLoad& load) {
    // Both checks come before the old layer is disposed of, so a scene that is missing or does not
    // compile leaves the old one up.
    if (!load.component) throw std::runtime_error("there is no such scene");
    if (!load.component->isReady()) throw std::runtime_error(load.component->errorString().toStdString());
    QElapsedTimer stopwatch;
    stopwatch.start();
    FrameLoop::Instance().Dispose(sceneLayer);
    sceneLayer = NewLayer(0);
    // Set before the copy is made, so that the new objects already read the new name; activeRoot
    // follows only when Copy returns.
    activeName = load.name;
    activeRoot = Copy(load.component, QQuickItem::staticMetaObject, sceneLayer,
                      {{"width", canvas->width()}, {"height", canvas->height()}});
    FrameLoop::Instance().TellSceneLoaded(activeName);
    Log::Info(QString("The scene %1 is up after %2 ms").arg(activeName).arg(stopwatch.elapsed()));
    emit sceneLoaded(activeName);
}

// Creation is split in two so that the object has its parent, origin and initial properties before
// completeCreate runs its bindings and completion handlers. Until the release at the end the
// unique_ptr owns the object, so each throw after beginCreate also deletes it.
QQuickItem* Scenes::Copy(QQmlComponent* prototype, const QMetaObject& type, QQuickItem* parent,
                         const QVariantMap& properties) {
    if (!prototype) throw std::runtime_error("there is no such template");
    QQuickItem* copy = nullptr;
    FrameLoop::Instance().MakeAndWake([&] {
        // A component declared inside a QML file must see that file's ids, which its creation
        // context provides; one made in C++ has none and gets the root context.
        QQmlContext* context = prototype->creationContext();
        std::unique_ptr<QObject> object(prototype->beginCreate(context ? context : engine->rootContext()));
        if (!object) throw std::runtime_error(prototype->errorString().toStdString());
        copy = qobject_cast<QQuickItem*>(type.cast(object.get()));
        if (copy) Adopt(copy, parent);
        if (auto* sceneObject = qobject_cast<SceneObject*>(copy)) sceneObject->origin = prototype;
        prototype->setInitialProperties(object.get(), properties);
        prototype->completeCreate();
        if (prototype->isError()) throw std::runtime_error(prototype->errorString().toStdString());
        if (!copy) throw std::runtime_error(std::string("the template is not a ") + type.className());
        std::ignore = object.release();
    });
    return copy;
}

// Sets both parents: the item parent places the object on screen, the QObject parent deletes it.
// C++ ownership keeps the QML garbage collector away from it.
void Scenes::Adopt(QQuickItem* object, QQuickItem* parent) {
    object->setParentItem(parent ? parent : sceneLayer);
    object->setParent(object->parentItem());
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

void Scenes::KeepAcrossScenes(QQuickItem* object) { Instance().Adopt(object, Instance().keptLayer); }

void Scenes::Destroy(QQuickItem* object, double seconds) {
    if (!object || !instance) return;
    if (seconds > 0) {
        // The object may be gone by the time the delay is over; the QPointer is then null and the
        // call does nothing.
        FrameLoop::Instance().Runner().Invoke(seconds, [object = QPointer(object)] { Destroy(object); });
        return;
    }
    auto* sceneObject = qobject_cast<SceneObject*>(object);
    sceneObject ? sceneObject->SetActive(false) : object->setVisible(false);
    instance->doomed.emplace_back(object);
}

void Scenes::DeleteDoomed() {
    // The list is taken out first, so that objects doomed during the disposal go to a fresh list
    // and do not disturb this loop. Null entries have already gone, for instance with their
    // parent.
    for (const QPointer<QQuickItem>& object : std::exchange(doomed, {})) {
        if (object) FrameLoop::Instance().Dispose(object);
    }
}

void BM::SceneObjectExtensions::Destroy(SceneObject* object, float time) {
    if (!object || !instance) return;
    object->SetActive(false);
    object->setObjectName("(destroyed)");
    // Only the item parent is cleared. The QObject parent stays and still deletes the object if it
    // goes before the time is up.
    object->setParentItem(nullptr);
    object->SetLocalScale(0);
    object->SetLocalPosition({});
    Scenes::Destroy(object, time);
}

// Starts from the template, so changes made to the original since then are lost, apart from those
// copied below. An object without an origin makes Copy throw. Without `active` the copy takes the
// original's flag, set last, when it is already in place.
SceneObject* BM::SceneObjectExtensions::CloneObject(const SceneObject* object, std::optional<bool> active,
                                                    QQuickItem* parent) {
    if (!object) return nullptr;
    SceneObject* copy = Scenes::Instantiate(object->origin, parent ? parent : object->parentItem());
    copy->setObjectName(object->objectName());
    copy->SetLocalPosition(object->LocalPosition());
    copy->SetLocalScale(object->LocalScale());
    copy->SetLocalRotation(object->LocalRotation());
    copy->SetActive(active.value_or(object->IsActive()));
    return copy;
}

REGISTER_QML_SERVICE(Scenes)
#include "moc_scenes.cpp"
