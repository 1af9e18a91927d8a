import QtQuick
import Matsukaze

// A row of small developer buttons along the top edge, which its controller shows in developer mode.
SceneObject {
    default property alias buttons: row.data

    component Button: PushButton { width: 150; height: 64; fontSize: 24; tint: Theme.pine }

    objectName: "debug"
    x: Theme.margin
    y: 4
    z: 3

    data: Row { id: row; spacing: 8 }
}
