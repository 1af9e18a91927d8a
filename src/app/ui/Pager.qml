import QtQuick
import Matsukaze

// Pages that slide sideways above their dots and the buttons "previousPage" and "nextPage". The pages are its
// children (or copies made in `area`), each as large as `area`, and are listed in `pageObj`.
PageController {
    id: root

    default property alias pages: area.data
    readonly property alias area: area

    slideArea: area
    pageImageParent: dots
    pageWight: width + Theme.margin
    moveTime: 0.25
    autoMoveTime: 0.5
    pageImage: PageImage {
        id: dot
        width: root.pageImageDistance
        height: 110
        litImage: lit
        onClicked: dot.JumpPage()

        Rectangle { anchors.centerIn: parent; width: 18; height: 18; radius: 9; color: Theme.mist }
        SceneObject {
            id: lit
            anchors.centerIn: parent
            Rectangle { anchors.centerIn: parent; width: 26; height: 26; radius: 13; color: Theme.gold }
        }
    }

    component Arrow: ButtonView {
        id: arrow
        width: 110
        height: 110
        ImageView { anchors { fill: parent; margins: 24 } sprite: arrow.sprite; color: Theme.gold }
    }

    data: [
        SceneObject { id: area; width: root.width; height: root.height - dots.height; clip: true; blocksTaps: true },
        Item {
            id: dots
            anchors.bottom: parent.bottom
            width: root.width
            height: 110

            Arrow { objectName: "previousPage"; sprite: "icons/left"; onClicked: root.LeftButton() }
            Arrow { objectName: "nextPage"; anchors.right: parent.right; sprite: "icons/right"; onClicked: root.RightButton() }
        }
    ]
}
