#pragma once

#include "platform/behaviour.h"
#include "services/device/runtime_permissions.h"

namespace BM {

// Asks for the permissions that its screen needs, one request at a time.
class PermissionControllerBase : public Behaviour, public IRequestPermissionsEvent {
    Q_OBJECT
    // By the phone's names, such as "android.permission.CAMERA".
    SCENE_VALUE(QStringList, _permissions, QStringList())

public:
    void Success(const PermissionList& granted) override;
    void Failure(const PermissionList& denied) override;

signals:
    void successEvent();
    void failureEvent();

protected:
    virtual void Request(bool useDialog, const RuntimePermissionsDialog& dialog);

private:
    bool IsRuntime = false;
};

// Explains the request in the device's language. After a refusal it asks again, or quits the game.
class PermissionController : public PermissionControllerBase {
    Q_OBJECT
    // When it asks: as it is made, and each time that it is enabled.
    SCENE_VALUE(bool, _awake, true)
    SCENE_VALUE(bool, _onEnable, false)
    // The explanation may be shown.
    SCENE_VALUE(bool, _use, true)
    // It asks again after a refusal, provided that it has an explanation.
    SCENE_VALUE(bool, _roop, true)
    SCENE_VALUE(bool, _useDefaultDialog, true)
    SCENE_VALUE(QString, _defaultDialogLanguage, "English")

public:
    PermissionController();

    Q_INVOKABLE void RequestPermissions();
    void Failure(const PermissionList& denied) override;

    QList<RuntimePermissionsDialog> _dialog;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::optional<RuntimePermissionsDialog> GetDialogFromLanguage(const QString& systemLanguage) const;

    std::optional<RuntimePermissionsDialog> _useDialog;
};

// A gate: its scene is left only when everything has been granted.
class PermissionControllerExtentions : public PermissionController {
    Q_OBJECT
    // So many first requests go without the explanation.
    SCENE_VALUE(int, _invalidDialogCount, 1)
    // A build index.
    SCENE_VALUE(int, _nextScene, 1)

public:
    void Success(const PermissionList& granted) override;

protected:
    void Request(bool useDialog, const RuntimePermissionsDialog& dialog) override;

private:
    int _invalidDialogCounter = 0;
};

}  // namespace BM
