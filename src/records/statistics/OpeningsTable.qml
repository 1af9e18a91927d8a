import QtQuick
import Matsukaze

// The leading openings under the choice of whose they are.
Section {
    id: root

    required property OpeningTexts texts
    // The player's own figures, then everybody's over so many days.
    readonly property var periods: [-1, 1, 7, 30]

    ChoiceRow {
        objectName: "period"
        options: qsTrId("stats.periods").split("|")
        fontSize: Theme.smallText
        takesChoice: false
        value: root.periods.indexOf(root.texts.nowDays)
        onChosen: index => index === 0 ? root.texts.UserText() : root.texts.ChangeDays(root.periods[index])
    }
    Item {
        width: parent.width
        height: 1130

        ShareTable { texts: root.texts; rowHeight: 112 }
        Paragraph { objectName: "none"; y: 400; active: root.texts.rows.length === 0; text: qsTrId("stats.noOpenings"); color: Theme.softInk }
    }
}
