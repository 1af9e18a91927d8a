/*
 * Translates between the permissions and the phone's names, and links a request to its listener.
 * RequestPermissions stores the listener and calls the permission service, whose reply comes back
 * as text to Receive and ends in one call of Success or Failure. There is one listener at a time
 * for the whole program, so a reply goes to whoever asked last.
 */
#include "services/device/runtime_permissions.h"

#include <QMetaEnum>

#include "platform/log.h"
#include "platform/sdk/device_services.h"

namespace BM {
namespace {

// Not owned: the listener's destructor clears it.
IRequestPermissionsEvent* _iRequestPermissionsEvent = nullptr;

// The result is "name,code;name,code", where the code 0 grants.
void TellResult(IRequestPermissionsEvent& listener, const QString& result) {
    // "android.permission.CAMERA,0;android.permission.READ_SMS,-1" grants the first and denies the
    // second, so Failure gets READ_SMS alone.
    PermissionList granted, denied;
    for (const QString& entry : result.split(';')) {
        // An entry whose code is missing or is no number counts as denied. That includes the
        // single empty entry that an empty text splits into.
        bool reads = false;
        const int code = entry.section(',', 1, 1).toInt(&reads);
        (reads && code == 0 ? granted : denied)
            << PermissionExtentions::ToPermission(entry.section(',', 0, 0));
    }
    denied.isEmpty() ? listener.Success(granted) : listener.Failure(denied);
}

// The replies other than these three are "OnRequestPermissionsErrorRoot" and
// "OnRequestPermissionsResultErrorRoot", whose text is the error.
void Receive(const QString& reply, const QString& text) {
    const bool already = reply == "OnAlreadyPermissionsRoot";
    const bool result = reply == "OnRequestPermissionsResultRoot";
    const bool plain = already || reply == "OnNoPermissionsRoot";
    Log::Info("RuntimePermissions." + reply + (result ? "(string permissionResult)" : "") +
              (plain ? QString("()") : " : " + text));

    // A null listener means that it was destroyed before the reply came; the reply is then only
    // logged.
    IRequestPermissionsEvent* listener = _iRequestPermissionsEvent;
    if (!listener) return;
    if (result) return TellResult(*listener, text);
    // Apart from a result, only the "already" reply is a success. The error replies fail with an
    // empty list, as "OnNoPermissionsRoot" does.
    already ? listener->Success({}) : listener->Failure({});
}

}  // namespace

QString PermissionExtentions::GetName(Permission permission) {
    const QString owner = permission == Permission::ADD_VOICEMAIL ? "com.android.voicemail" : "android";
    // The enumerator's own name becomes part of the phone's name, as in
    // "android.permission.CAMERA", so renaming an enumerator changes what is asked for.
    return owner + ".permission." +
           QMetaEnum::fromType<Permission>().valueToKey(static_cast<int>(permission));
}

QStringList PermissionExtentions::ToStringArray(const PermissionList& permissions) {
    QStringList names;
    for (const Permission permission : permissions) names << GetName(permission);
    return names;
}

Permission PermissionExtentions::ToPermission(const QString& name) {
    // Counting through the keys works because the enumerators run from 0 without gaps; an explicit
    // value in the enum would break it.
    for (int value = 0; value < QMetaEnum::fromType<Permission>().keyCount(); ++value) {
        if (GetName(Permission(value)) == name) return Permission(value);
    }
    return Permission::ACCESS_COARSE_LOCATION;
}

PermissionList PermissionExtentions::ToPermissionList(const QStringList& names) {
    PermissionList permissions;
    for (const QString& name : names) {
        // ToPermission would turn an empty name into the first permission, so it is left out here.
        if (!name.isEmpty()) permissions << ToPermission(name);
    }
    return permissions;
}

IRequestPermissionsEvent::~IRequestPermissionsEvent() {
    // The comparison protects a newer listener: the end of an earlier one must not clear it.
    if (_iRequestPermissionsEvent == this) _iRequestPermissionsEvent = nullptr;
}

void RuntimePermissions::RequestPermissions(IRequestPermissionsEvent* listener, bool useDialog,
                                            const RuntimePermissionsDialog& dialog,
                                            const PermissionList& permissions) {
    // Set before the service is called, so that even an immediate reply finds its listener.
    _iRequestPermissionsEvent = listener;
    QStringList names = PermissionExtentions::ToStringArray(permissions);
    names.removeDuplicates();
    PermissionService::Instance().RequestPermissions(
        {useDialog, dialog._title, dialog._messsge, dialog._button, names}, Receive);
}

}  // namespace BM

#include "moc_runtime_permissions.cpp"
