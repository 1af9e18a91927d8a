import QtQuick
import Matsukaze

OnlineTaikyokuSetUpManager {
    id: lobby

    readonly property bool onlineTab: gameMode !== OnlineTaikyokuSetUpManager.ComputerTab

    setUpManager: gate
    choices: choiceRows
    hostKeyField: hosting.field
    hostHintText: hosting.hint
    clientKeyField: joining.field
    clientHintText: joining.hint
    clientFailureDialog: joinFailure
    noEngineDialog: noEngine

    Screen {
        closesFirst: [noEngine, joinFailure, hosting, joining, gate.ngUserDialog, gate.socialSignInDialog, gate.updateDialog,
                      gate.maintenanceDialog, gate.onlinePenaltyDialog, gate.registerNameDialog]
        onEscaped: lobby.Title()
    }
    ScreenHeader { title: qsTrId("setup.title"); onBack: lobby.Title() }

    Row {
        x: Theme.margin
        y: Theme.contentTop
        spacing: Theme.gap

        PushButton {
            objectName: "computerTab"
            width: 470
            text: qsTrId("setup.computerTab")
            tint: lobby.onlineTab ? Theme.plain : Theme.paper
            onClicked: lobby.GameModeChangeButton(OnlineTaikyokuSetUpManager.ComputerTab)
        }
        PushButton {
            objectName: "onlineTab"
            width: 470
            text: qsTrId("setup.onlineTab")
            tint: lobby.onlineTab ? Theme.paper : Theme.plain
            onClicked: lobby.GameModeChangeButton(OnlineTaikyokuSetUpManager.OnlineTab)
        }
    }

    SceneObject {
        objectName: "computerPage"
        x: Theme.margin
        y: 380
        active: !lobby.onlineTab

        VersusBanner {
            readonly property var sides: choiceRows.senteTypeButtonCover
            opponentName: choiceRows.opponentName
            playerSide: choiceRows.tebanCover ? "" : sides.options[sides.value] ?? ""
            opponentSide: choiceRows.tebanCover ? "" : sides.options[1 - sides.value] ?? ""
        }
        GameChoiceRows { id: choiceRows; y: 604 }
        Paragraph {
            y: 1104
            width: Theme.contentWidth
            text: qsTrId(choiceRows.handicapped ? "setup.handicapNote" : "setup.evenNote")
            color: Theme.softPaper
            fontSize: Theme.bodyText
        }
    }

    SceneObject {
        objectName: "onlinePage"
        x: Theme.margin
        y: 380
        width: Theme.contentWidth
        active: lobby.onlineTab

        OnlineStatusPanel { width: parent.width; height: 740 }
        PushButton { objectName: "myPage"; y: 764; width: parent.width; sprite: "icons/person"; text: qsTrId("lobby.myPage"); onClicked: gate.MyPageButton() }
        Section {
            y: 930
            title: qsTrId("lobby.friendMatch")
            Row {
                spacing: Theme.gap
                topPadding: 12
                bottomPadding: 12
                PushButton { objectName: "host"; width: 426; tint: Theme.pine; text: qsTrId("lobby.host"); onClicked: hosting.Open() }
                PushButton { objectName: "join"; width: 426; tint: Theme.pine; text: qsTrId("lobby.join"); onClicked: joining.Open() }
            }
        }
    }

    PushButton {
        objectName: "start"
        x: Theme.margin
        y: 1670
        width: Theme.contentWidth
        height: 180
        tint: Theme.main
        fontSize: 56
        text: qsTrId(lobby.onlineTab ? "lobby.randomMatch" : "setup.start")
        onClicked: gate.GameStartButton()
    }

    FriendRoomDialog {
        id: hosting
        objectName: "hostDialog"
        title: qsTrId("lobby.host")
        text: qsTrId("lobby.hostText")
        enterText: qsTrId("lobby.create")
        onEntered: lobby.FriendHostButton()
        onCancelled: lobby.FriendCancel()
    }
    FriendRoomDialog {
        id: joining
        objectName: "joinDialog"
        title: qsTrId("lobby.join")
        text: qsTrId("lobby.joinText")
        enterText: qsTrId("lobby.enter")
        onEntered: lobby.FriendClientButton()
        onCancelled: lobby.FriendCancel()
    }
    MessageDialog { id: joinFailure; objectName: "joinFailure"; text: qsTrId("lobby.joinFailed") }
    MessageDialog { id: noEngine; objectName: "noEngine"; text: qsTrId("setup.noEngine") }
    OnlineGate { id: gate }
    ResumeResult {}
}
