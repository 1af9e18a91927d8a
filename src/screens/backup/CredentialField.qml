import QtQuick
import Matsukaze

// The field of a backup's ID or, when `secret`, of its password.
LabelledField {
    id: root

    property bool secret: false

    label: secret ? qsTrId("backup.password") : qsTrId("backup.id")
    field.objectName: root.secret ? "password" : "id"
    field.masked: root.secret
    field.characterLimit: 8
    field.placeholder: qsTrId("backup.length")
}
