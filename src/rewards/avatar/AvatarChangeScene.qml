import QtQuick
import Matsukaze

AvatarManager {
    id: root

    avatarItem: stage.avatar
    debugObject: debug

    Screen { onEscaped: root.BackButton() }
    ScreenHeader { title: qsTrId("avatar.change"); onBack: root.BackButton() }
    AvatarDebugBar { id: debug; manager: root }

    AvatarStage { id: stage; x: 230; y: Theme.contentTop; width: 620; height: 620 }
    SexSwitch { x: Theme.margin; anchors.verticalCenter: stage.verticalCenter; manager: root }
    Column {
        x: 870
        anchors.verticalCenter: stage.verticalCenter
        spacing: 16
        IconButton { objectName: "random"; width: 150; sprite: "icons/dice"; text: qsTrId("avatar.random"); onClicked: root.AvatarRandomChangeButton() }
        IconButton { objectName: "toShop"; width: 150; tint: Theme.main; sprite: "icons/kimono"; text: qsTrId("avatar.shop"); onClicked: root.ShopButton() }
    }
    PartCatalog { y: 864; height: root.height - y - 30; manager: root }
}
