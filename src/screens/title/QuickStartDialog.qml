import QtQuick
import Matsukaze

Dialog {
    id: root

    objectName: "quickStart"
    title: qsTrId("quick.title")
    closesOnOutsideTap: true

    QuickStart {
        id: game
        width: parent.width
        height: 230
        cpuTeaiDropdown: handicap

        Caption { width: 280; height: 100; text: qsTrId("quick.opponent"); color: Theme.softInk; fontSize: Theme.buttonText }
        Heading { x: 328; width: 500; height: 100; text: game.opponent; color: Theme.ink; fontSize: Theme.largeText }
        Caption { y: 120; width: 280; height: 110; text: qsTrId("quick.handicap"); color: Theme.softInk; fontSize: Theme.buttonText }
        Dropdown { id: handicap; objectName: "handicap"; x: 300; y: 120; width: 540; onChosen: game.CpuTeaiDropdownChange() }
    }

    buttons: [
        PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: root.Close() },
        PushButton { objectName: "start"; text: qsTrId("quick.start"); tint: Theme.main; onClicked: game.NormalGameStart() }
    ]
}
