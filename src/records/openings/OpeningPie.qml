import QtQuick
import QtQuick.Shapes
import Matsukaze

// The pie above the names of its largest segments, for a paper card.
CircleGraph {
    id: root

    property var names: []
    readonly property int radius: 280

    // From `start` to `end`, as fractions of the circle.
    component Sector: Shape {
        id: sector
        property real start
        property real end
        property alias color: path.fillColor
        property alias edge: path.strokeColor

        x: root.width / 2
        y: root.radius
        antialiasing: true

        ShapePath {
            id: path
            strokeWidth: 3
            joinStyle: ShapePath.RoundJoin
            PathAngleArc { moveToStart: false; radiusX: root.radius; radiusY: root.radius; startAngle: sector.start * 360 - 90; sweepAngle: (sector.end - sector.start) * 360 }
            PathLine { x: 0; y: 0 }
        }
    }

    width: parent.width
    height: legend.y + legend.height

    Repeater {
        model: root.elementList
        Sector { start: modelData.start; end: start + modelData.share; color: modelData.tint; edge: Theme.softInk }
    }
    Sector { visible: root.revealed < 1; start: root.revealed; end: 1; color: Theme.paper; edge: Theme.paper }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -6
        width: 2 * root.radius + 12
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 8; color: Theme.gold }
    }
    Column {
        id: legend
        y: 2 * root.radius + 40

        Repeater {
            model: root.elementList.slice(0, 6)
            Row {
                spacing: Theme.gap
                Rectangle { y: 8; width: 40; height: 40; radius: 8; color: modelData.tint; border { width: 2; color: Theme.softInk } }
                Caption { width: root.width - 60; height: 56; text: root.names[index] ?? ""; color: Theme.ink; elide: true }
            }
        }
    }
}
