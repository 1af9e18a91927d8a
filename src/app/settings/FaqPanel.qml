import QtQuick
import Matsukaze

// A whole screen of its own, shown over the settings.
FAQManager {
    id: root

    anchors.fill: parent
    active: false
    blocksTaps: true
    scrollRect: list

    component Line: ButtonView {
        property alias label: label
        property alias arrow: arrow

        width: parent.width
        height: Math.max(116, label.height + 40)

        Caption {
            id: label
            anchors { left: parent.left; leftMargin: 40; right: arrow.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            wrap: true
            bold: true
        }
        ImageView {
            id: arrow
            anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
            width: 48
            height: 48
            sprite: "icons/down"
            color: label.color
        }
    }

    faqItem: FAQItem {
        id: group
        width: list.width
        height: heading.height + (isOpen ? questionList.height + 10 : 0)
        titleText: heading.label
        arrowImage: heading.arrow
        questions: questionList

        Card { anchors.fill: parent; active: group.isOpen }
        Card { anchors.fill: heading; tint: group.isOpen ? Theme.pine : Theme.plain }
        Line { id: heading; objectName: "heading"; label.fontSize: Theme.buttonText; onClicked: group.OpenButton() }
        Column { id: questionList; y: heading.height; width: parent.width; visible: group.isOpen }

        faqItemChild: FAQItemChild {
            id: entry
            width: list.width
            height: question.height + (isOpen ? answer.height + 32 : 0)
            titleText: question.label
            arrowImage: question.arrow
            detailText: answer

            Divider { x: 30; width: parent.width - 60; visible: entry.y > 0 }
            Line { id: question; objectName: "question"; label.color: Theme.ink; onClicked: entry.OpenButton() }
            Caption { id: answer; x: 40; y: question.height; width: parent.width - 80; active: entry.isOpen; wrap: true; color: Theme.softInk }
        }
    }

    ScreenHeader { title: qsTrId("settings.faq"); onBack: root.active = false }
    ScrollList { id: list; x: Theme.margin; y: Theme.contentTop; width: Theme.contentWidth; height: root.height - y - 40 }
}
