import QtQuick
import Matsukaze

SceneObject {
    id: root

    property int clicks: 0
    property int repeats: 0

    ImageView { anchors.fill: parent; sprite: "backdrop/waves" }
    ScreenHeader { title: "詰将棋" }

    Column {
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        spacing: 30

        Row {
            id: tabs
            spacing: 15
            TabButton { objectName: "first"; group: tabs; text: "1手詰"; isOn: true }
            TabButton { objectName: "second"; group: tabs; text: "3手詰" }
            TabButton { group: tabs; text: "5手詰"; interactable: false }
        }
        Row {
            spacing: 30
            ModeButton { objectName: "open"; sprite: "piece/金"; text: "詰将棋"; note: "5,100 問"; onClicked: dialog.Open() }
            ModeButton { sprite: "piece/竜/promoted"; text: "A name that is too long"; note: "Note"; tint: Theme.pine }
        }
        Row {
            spacing: Theme.gap
            RepeatButton { objectName: "repeat"; sprite: "icons/right"; onClicked: ++root.clicks; onLongPress: ++root.repeats }
            IconButton { sprite: "icons/gear"; text: "設定" }
            Repeater { model: ["diamond", "coin", "densho"]; ImageView { width: 100; height: 100; sprite: "items/" + modelData } }
            ButtonRectSet { objectName: "tolerant"; width: 20; height: 20; onClicked: ++root.clicks }
            Tag { text: "先手" }
        }
        Card {
            width: parent.width
            height: 560
            Column {
                anchors { fill: parent; margins: 40 }
                spacing: 10
                SwitchRow { objectName: "switch"; text: "BGM" }
                CheckBox { text: "今後表示しない"; isOn: true }
                Dropdown { objectName: "level"; options: Array.from({length: 16}, (_, level) => "Level " + level) }
                InputField { objectName: "name"; placeholder: "名前"; characterLimit: 4 }
            }
        }
        ScrollList {
            objectName: "list"
            width: parent.width
            height: 420
            Repeater { model: 20; PushButton { objectName: "row" + index; width: 960; text: index; onClicked: ++root.clicks } }
        }
    }

    UILineRenderer { objectName: "line"; x: 840; y: 40; width: 200; height: 120 }

    ConfirmDialog {
        id: dialog
        objectName: "dialog"
        title: "答えを見る"
        text: "小判を 5 枚使って\nこの問題の答えを表示します。"
        onAccepted: ++root.clicks
    }
}
