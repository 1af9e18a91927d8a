#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListProperty>

// What a class declares to scenes. Each of these macros leaves the class in a public section.

// A reference that the scene must supply: a scene that forgets it fails to load. It reads as none once its
// object is gone. A template is a SCENE_REF(QQmlComponent, ...).
#define SCENE_REF(Type, name)                                              \
    Q_PROPERTY(Type* name MEMBER name NOTIFY name##Changed REQUIRED FINAL) \
public:                                                                    \
    Q_SIGNAL void name##Changed();                                         \
    QPointer<Type> name;

#define OPTIONAL_SCENE_REF(Type, name)                            \
    Q_PROPERTY(Type* name MEMBER name NOTIFY name##Changed FINAL) \
public:                                                           \
    Q_SIGNAL void name##Changed();                                \
    QPointer<Type> name;

// A list of references: `marks: [first, second]`.
#define SCENE_LIST(Type, name)                                    \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##List FINAL) \
public:                                                           \
    QQmlListProperty<Type> name##List() { return {this, &name}; } \
    QList<Type*> name;

// A setting that the scene may give, with its default. Bindings do not notice when code assigns to it.
#define SCENE_VALUE(Type, name, initial)                         \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed FINAL) \
public:                                                          \
    Q_SIGNAL void name##Changed();                               \
    Type name = initial;

// State that the look binds to: Name(), SetName() and nameChanged().
#define VIEW_PROPERTY(Type, name, Name, initial)                               \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed FINAL) \
private:                                                                       \
    Type name##Value = initial;                                                \
                                                                               \
public:                                                                        \
    Type Name() const { return name##Value; }                                  \
    void Set##Name(std::add_const_t<Type>& newValue) {                         \
        if (name##Value == newValue) return;                                   \
        name##Value = newValue;                                                \
        Q_EMIT name##Changed();                                                \
    }                                                                          \
    Q_SIGNAL void name##Changed();

// At the end of a class's .cpp: `import Matsukaze` then knows the class by its name without namespaces.
#define REGISTER_QML_TYPE(Type) static const bool QML_REGISTERED(__LINE__) = QmlTypes::Add<Type>();

// The same for the one object of a run-long service, which Type::Instance() returns by reference.
#define REGISTER_QML_SERVICE(Type) static const bool QML_REGISTERED(__LINE__) = QmlTypes::AddService<Type>();

#define QML_REGISTERED(line) QML_REGISTERED_AT(line)
#define QML_REGISTERED_AT(line) qmlRegistered##line

namespace QmlTypes {

inline constexpr char kModule[] = "Matsukaze";

// Registrations wait here until the first QML engine is made.
bool Defer(void (*registration)());
void RegisterAll();

const char* BareName(const QMetaObject& type);

template <typename T>
bool Add() {
    return Defer([] {
        if constexpr (std::is_default_constructible_v<T>) {
            qmlRegisterType<T>(kModule, 1, 0, BareName(T::staticMetaObject));
        } else {
            qmlRegisterUncreatableType<T>(kModule, 1, 0, BareName(T::staticMetaObject), "made only by code");
        }
    });
}

template <typename T>
bool AddService() {
    return Defer([] {
        qmlRegisterSingletonType<T>(
            kModule, 1, 0, BareName(T::staticMetaObject), [](QQmlEngine*, QJSEngine*) {
                QQmlEngine::setObjectOwnership(&T::Instance(), QQmlEngine::CppOwnership);
                return &T::Instance();
            });
    });
}

}  // namespace QmlTypes
