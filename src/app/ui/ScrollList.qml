import QtQuick
import Matsukaze

// Its children, and the rows that code copies into `content`, scroll in a column or in several `columns`.
ScrollListView {
    id: root

    default property alias rows: grid.data
    property alias spacing: grid.spacing
    property alias columns: grid.columns
    readonly property alias contentHeight: flickable.contentHeight

    // Whether `row` is in view or about to be; costly pictures are drawn only then.
    function isNear(row: Item): bool {
        return row.y + 2 * row.height > flickable.contentY && row.y - row.height < flickable.contentY + height
    }

    content: grid
    viewport: flickable

    data: [
        Flickable {
            id: flickable
            anchors.fill: parent
            contentHeight: grid.height
            flickableDirection: Flickable.VerticalFlick
            interactive: contentHeight > height
            maximumFlickVelocity: 6000
            flickDeceleration: 4000
            clip: true

            // The padding leaves room for the last card's shadow.
            Grid { id: grid; width: root.width; columns: 1; spacing: Theme.gap; bottomPadding: spacing > 0 ? 8 : 0 }
        },
        ScrollMark { view: flickable }
    ]
}
