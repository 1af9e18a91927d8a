import QtQuick
import Matsukaze

// The tabs "choice0" to "choice5" above the grid of a screen's parts, whose cells are "part" and the part's id.
Item {
    id: root

    required property AvatarManager manager
    property bool shop: false
    property bool marksUnbought: false

    x: Theme.margin
    width: Theme.contentWidth

    ChoiceRow {
        id: tabs
        objectName: "tabs"
        chosenTint: Theme.paper
        otherTint: Theme.plain
        fontSize: 30
        options: [qsTrId("avatar.hair"), qsTrId("avatar.face"), qsTrId("avatar.head"), qsTrId("avatar.body"),
                  qsTrId("avatar.accessories"), qsTrId("avatar.props")]
        value: root.manager.nowCatalogCategoryTabIndex
        onChosen: index => root.manager.CatalogTabChangeButton(index)
    }
    GridView {
        id: grid
        objectName: "catalog"
        anchors { fill: parent; topMargin: tabs.height + 6; rightMargin: -Theme.gap }
        cellWidth: 245
        cellHeight: 285
        maximumFlickVelocity: 6000
        flickDeceleration: 4000
        clip: true
        model: root.manager.catalog
        delegate: PartCell {
            required property string display
            objectName: "part" + display
            partId: Number(display)
            avatarManager: root.manager
            shop: root.shop
            marksUnbought: root.marksUnbought
        }
    }
    ScrollMark { view: grid; x: root.width + 6 }
    Caption { anchors.centerIn: grid; active: grid.count === 0; text: qsTrId("avatar.allOwned"); color: Theme.mist }
}
