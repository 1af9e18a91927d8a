import QtQuick
import Matsukaze

// The result of the real game, with both players and the offer of a rematch, or that of the practice game.
ResultSheet {
    id: root

    required property OnlineGameController game
    property alias ownCard: own
    property alias enemyCard: enemy
    property alias reviewButton: review
    property alias tagButton: tags

    risesByItself: !game.playMode
    openHeight: game.playMode ? 1590 : 560

    SceneObject {
        width: parent.width
        height: 1250
        active: root.game.playMode

        ResultCard { id: own; objectName: "own"; y: 110 }
        ResultCard { id: enemy; objectName: "enemy"; x: 490; y: 110 }
        GreetingButtons { y: 716; visible: greetings.offered; greetings: root.game.greetings }
        EnemyPopUp { y: 866; width: parent.width; disconnected: root.game.resultDisconnect; connectionLost: root.game.connectionLost; active: disconnected || connectionLost || root.game.enemyWantsRetry }
        PushButton {
            id: rematch
            objectName: "rematch"
            x: 490
            y: 1020
            width: 470
            height: 160
            active: !root.game.resultDisconnect && !root.game.connectionLost
            // A game that the device could not book leads to the title, which books it from the server's
            // record, before another begins.
            interactable: root.game.resultSteps.booked
            tint: Theme.main
            sprite: "icons/refresh"
            text: qsTrId("online.rematch")
            onClicked: root.game.NetworkRetry()

            SequentialAnimation on scale {
                running: root.game.enemyWantsRetry
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation { to: 1.04; duration: 400; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 400; easing.type: Easing.InOutSine }
            }
        }
        PushButton {
            objectName: "another"
            y: rematch.y
            width: rematch.active ? 470 : parent.width
            height: rematch.height
            interactable: rematch.interactable
            tint: Theme.pine
            sprite: "icons/search"
            text: qsTrId("online.another")
            onClicked: root.game.NetworkRetryAnother()
        }
    }
    PushButton {
        objectName: "playAgain"
        width: parent.width
        height: 150
        active: !root.game.playMode
        tint: Theme.main
        sprite: "icons/refresh"
        text: qsTrId("online.practiceAgain")
        onClicked: root.game.RetryButton()
    }

    buttons: [
        IconButton { objectName: "title"; sprite: "icons/home"; text: qsTrId("result.title"); onClicked: root.game.SettingButton() },
        IconButton { id: tags; objectName: "tags"; sprite: "icons/tag"; text: qsTrId("online.tags"); onClicked: root.game.OnlineTagButton() },
        IconButton { id: review; objectName: "review"; sprite: "icons/graph"; tint: Theme.pine; text: qsTrId("review.title"); onClicked: root.game.KansousenMode() }
    ]
}
