#pragma once

#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/scenes.h"

// The base of a behaviour T of which only the first instance stays.
template <typename T>
class SingletonComponent : public Behaviour {
public:
    // None, with a warning, when no loaded scene holds one.
    static T* Instance() {
        if (!instance) instance = FrameLoop::Instance().Find<T>();
        if (!instance) Log::Warning(QString(T::staticMetaObject.className()) + "is nothing");
        return static_cast<T*>(instance.data());
    }

protected:
    void Awake() override { CheckInstance(); }

    // Whether this is the instance; any other destroys itself.
    bool CheckInstance() {
        if (!instance) instance = this;
        if (instance != this) Scenes::Destroy(this);
        return instance == this;
    }

private:
    static inline QPointer<Behaviour> instance;
};
