#pragma once

#include "platform/camera.h"
#include "platform/views/text_view.h"

// The consent to tracking that some platforms ask for before anything else. This one asks for none, so
// nothing is ever shown.
class ATTManager : public SceneObject {
    Q_OBJECT

public:
    struct LanguageContent {
        QPointer<TextView> title, message, button;

        // Writes the texts that explain the request, in the device's language.
        void SetUp() const;
    };

    // Runs `finish` once consent is settled.
    void Check(const std::function<void()>& finish);
    Q_INVOKABLE void ClickNext() {}
    // The system prompt's answer.
    void CallbackFunction(int status);

    LanguageContent mainContent;
    std::function<void()> finishAction;
};

// The first scene, which leads on to "_Start" whatever happens.
class ATTFirst : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(ATTManager, attManager)

protected:
    void Start() override;
};

// From the title on, shows `activeCheckObject` while the camera's viewport spans the screen in either
// direction. The object fills the camera's screen behind the canvas, so it is seen in the bars beside it; the
// camera is the window's unless the scene names another.
class iOSBackground : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(Camera, activeCheckCamera)
    OPTIONAL_SCENE_REF(SceneObject, activeCheckObject)

protected:
    void Awake() override;
    void Step(float frameTime) override;

private:
    bool titleOkFlag = false;
};

// What only another platform shows.
class IOSActiveObject : public Behaviour {
    Q_OBJECT

protected:
    void Start() override { SetActive(false); }
};
