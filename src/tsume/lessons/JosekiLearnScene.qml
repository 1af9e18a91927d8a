import QtQuick
import Matsukaze

JosekiLearn {
    id: controller

    objectName: "game"
    board: table
    settingDialog: settings.panel
    debugParent: debug
    turnText: steps.counter
    underButtonAnimator: steps.beckoning
    kifuPlayEndDialog: ending
    idText: recordId
    skipTurnField: target

    Screen { music: 1 }
    ScreenHeader {
        y: -20
        title: controller.titleString
        onBack: controller.JosekiSetUpScene()

        PushButton { objectName: "settings"; x: 880; y: 44; width: 140; sprite: "icons/gear"; onClicked: controller.SettingDialogActive() }
    }
    ShogiBoard { id: table; x: Theme.margin; y: 172 }

    Item {
        x: Theme.margin
        y: 1530
        width: Theme.contentWidth
        height: 216

        ImageView { anchors.verticalCenter: parent.verticalCenter; width: 110; height: 119; sprite: "piece/銀" }
        SceneObject {
            id: bubble
            objectName: "bubble"
            anchors { fill: parent; leftMargin: 140 }
            active: controller.messageText !== ""

            Rectangle { x: -16; anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; rotation: 45; color: Theme.paper; antialiasing: true }
            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.paper }
            Caption { objectName: "page"; anchors { fill: parent; margins: 16; leftMargin: 32; rightMargin: 28 } wrap: true; bestFit: true; text: controller.messageText; font: "JP"; fontSize: 36; color: Theme.ink }
        }
        Panel { objectName: "pause"; anchors.fill: bubble; active: !bubble.active }
    }
    RecordSteps { id: steps; y: 1772; game: controller }

    // It lies on the far stand, so that the last position and its page stay in sight.
    Card {
        id: ending
        objectName: "lessonEnd"
        x: 40
        y: 20
        width: 1000
        height: 288
        active: false
        blocksTaps: true

        Heading { x: 40; y: 32; width: 920; align: Text.AlignHCenter; text: qsTrId("lessons.end"); color: Theme.ink; fontSize: 46 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 126
            spacing: Theme.gap

            PushButton { objectName: "title"; width: 290; text: qsTrId("result.title"); onClicked: controller.Title() }
            PushButton { objectName: "again"; width: 290; text: qsTrId("lessons.again"); onClicked: controller.Retry() }
            PushButton { objectName: "list"; width: 290; tint: Theme.main; text: qsTrId("lessons.list"); onClicked: controller.JosekiSetUpScene() }
        }
    }

    DebugBar {
        id: debug
        x: 240
        Caption { id: recordId; width: 110; height: 64; fontSize: 24 }
        InputField { id: target; objectName: "turn"; width: 130; height: 64; characterLimit: 4; onEditingEnded: controller.SkipToTurn() }
        SwitchRow { objectName: "animation"; width: 150; height: 64; isOn: true; onToggled: on => controller.AnimationActiveChenge(on) }
        DebugBar.Button { objectName: "hide"; text: qsTrId("common.close"); onClicked: controller.DebugButtonChange() }
    }
    BoardSettings { id: settings }
}
