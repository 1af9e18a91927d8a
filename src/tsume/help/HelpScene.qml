import QtQuick
import Matsukaze

HelpGameController {
    id: controller

    objectName: "game"
    board: table

    component Tab: PushButton {
        width: 470
        height: 110
        tint: enabled ? Theme.plain : Theme.paper
        onClicked: manager.HelpModeChangeButton()
    }

    Screen {}
    TitleReturner {}
    HelpManager { id: manager; helpGameController: controller; rulePagePictureList: pictures.pages }
    ScreenHeader { title: qsTrId("title.help"); onBack: controller.Title() }

    Row {
        x: Theme.margin
        y: 196
        spacing: Theme.gap

        Tab { objectName: "pieces"; enabled: manager.helpMode; text: qsTrId("help.pieces") }
        Tab { objectName: "rules"; enabled: !manager.helpMode; text: qsTrId("help.rules") }
    }

    SceneObject {
        objectName: "helpKomaPanel"
        x: Theme.margin
        y: 340
        active: !manager.helpMode

        ShogiBoard { id: table; x: 120; y: -111; scale: 0.75; transformOrigin: Item.TopLeft; showsStands: false; enabled: false }
        Grid {
            y: 806
            columns: 7
            spacing: 11

            // Each promoted piece stands below its unpromoted form.
            Repeater {
                model: [1, 2, 3, 4, 6, 7, 5, 9, 10, 11, 12, 14, 15, 8]
                ButtonView {
                    id: choice
                    objectName: "piece" + modelData
                    width: 127.7
                    height: 132
                    onClicked: manager.HelpSelectTap(modelData)

                    ButtonFace {
                        button: choice
                        face: manager.nowSelectKomaInf === modelData ? Theme.main : Theme.plain
                        PieceChange { anchors { fill: parent; margins: 14 } koma: modelData }
                    }
                }
            }
        }
    }
    SceneObject {
        objectName: "helpRulePanel"
        x: Theme.margin
        y: 340
        active: manager.helpMode

        RulePictures { id: pictures }
        PushButton { objectName: "previousPage"; y: 1424; width: 225; sprite: "icons/left"; onClicked: manager.RuleCountChange(-1) }
        Heading { objectName: "page"; x: 245; y: 1424; width: 470; height: Theme.buttonHeight; align: Text.AlignHCenter; text: manager.pageText }
        PushButton { objectName: "nextPage"; x: 735; y: 1424; width: 225; sprite: "icons/right"; tint: Theme.pine; onClicked: manager.RuleCountChange(1) }
    }

    Card {
        x: Theme.margin
        y: manager.helpMode ? 1086 : 1450
        width: Theme.contentWidth
        height: manager.helpMode ? 648 : 436

        Heading { objectName: "heading"; x: 44; y: 26; width: 872; height: 76; align: Text.AlignHCenter; text: manager.heading; color: Theme.ink; fontSize: 48 }
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 112; width: 200; height: 4; color: Theme.gold }
        Caption {
            objectName: "body"
            anchors { fill: parent; margins: 44; topMargin: 136; bottomMargin: 28 }
            wrap: true
            bestFit: true
            verticalAlign: Text.AlignTop
            text: manager.body
            fontSize: Theme.buttonText
            color: Theme.ink
        }
    }
}
