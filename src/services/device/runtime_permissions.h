#pragma once

#include <QObject>
#include <QStringList>

namespace BM {
Q_NAMESPACE

enum class Permission {
    ACCESS_COARSE_LOCATION,
    ACCESS_FINE_LOCATION,
    ADD_VOICEMAIL,
    BODY_SENSORS,
    CALL_PHONE,
    CAMERA,
    GET_ACCOUNTS,
    PROCESS_OUTGOING_CALLS,
    READ_CALENDAR,
    READ_CALL_LOG,
    READ_CONTACTS,
    READ_EXTERNAL_STORAGE,
    READ_PHONE_STATE,
    READ_SMS,
    RECEIVE_MMS,
    RECEIVE_SMS,
    RECEIVE_WAP_PUSH,
    RECORD_AUDIO,
    SEND_SMS,
    USE_SIP,
    WRITE_CALENDAR,
    WRITE_CALL_LOG,
    WRITE_CONTACTS,
    WRITE_EXTERNAL_STORAGE,
};
Q_ENUM_NS(Permission)

using PermissionList = QList<Permission>;

// Between the permissions and the phone's names for them.
namespace PermissionExtentions {

QString GetName(Permission permission);
QStringList ToStringArray(const PermissionList& permissions);
// The first permission for a name that is none's.
Permission ToPermission(const QString& name);
PermissionList ToPermissionList(const QStringList& names);

}  // namespace PermissionExtentions

// Hears the outcome of a request. Only the player's own answer comes with a list.
class IRequestPermissionsEvent {
public:
    // A listener that has gone hears nothing.
    virtual ~IRequestPermissionsEvent();

    virtual void Success(const PermissionList& granted) = 0;
    virtual void Failure(const PermissionList& denied) = 0;
};

// What the player is told before the phone asks.
struct RuntimePermissionsDialog {
    QString _language;  // as Device::SystemLanguage spells it
    QString _title, _messsge, _button;
};

namespace RuntimePermissions {

// Replaces the listener of an earlier request. Each permission is asked for once.
void RequestPermissions(IRequestPermissionsEvent* listener, bool useDialog,
                        const RuntimePermissionsDialog& dialog, const PermissionList& permissions);

}  // namespace RuntimePermissions
}  // namespace BM
