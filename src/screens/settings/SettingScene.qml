import QtQuick
import Matsukaze

SceneObject {
    id: root

    component LevelRow: Item {
        property alias text: label.text
        property alias dropdown: dropdown
        width: parent.width
        height: 130
        Caption { id: label; width: parent.width - dropdown.width - 20; height: parent.height; color: Theme.ink; fontSize: Theme.buttonText }
        Dropdown { id: dropdown; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 380 }
    }

    Screen { closesFirst: [faq, backup.topmost, contact.dialog, suggestion.dialog, feedback]; onEscaped: manager.ReturnTitle() }

    SceneObject {
        anchors.fill: parent
        opacity: faq.active ? 0 : 1

        ScreenHeader { title: qsTrId("settings.title"); onBack: manager.ReturnTitle() }
        ScrollList {
            id: list
            objectName: "list"
            x: Theme.margin
            y: Theme.contentTop
            width: Theme.contentWidth
            height: root.height - y - 30
            spacing: 36

            Grid {
                columns: 2
                spacing: Theme.gap
                PushButton { objectName: "faq"; width: 470; sprite: "icons/help"; text: qsTrId("settings.faq"); onClicked: faq.active = true }
                PushButton { objectName: "play"; width: 470; sprite: "icons/flag"; text: qsTrId("settings.toGame"); onClicked: manager.NormalTaikyoku() }
                PushButton { objectName: "backup"; width: 470; sprite: "icons/cloud"; text: qsTrId("backup.title"); onClicked: backup.open() }
                PushButton { objectName: "contact"; width: 470; sprite: "icons/mail"; text: qsTrId("101"); onClicked: contact.Open() }
                PushButton { objectName: "suggest"; width: 470; sprite: "icons/bulb"; text: qsTrId("702"); onClicked: suggestion.Open() }
                PushButton { objectName: "report"; width: 470; sprite: "icons/speech"; text: qsTrId("feedback.title"); onClicked: feedback.active = true }
            }
            Section {
                title: qsTrId("settings.language")
                ChoiceRow {
                    id: language
                    objectName: "language"
                    label: qsTrId("settings.textLanguage")
                    options: [qsTrId("language.japanese"), qsTrId("language.english"), qsTrId("language.chinese")]
                    onChosen: manager.LocalizeToggleChange()
                }
                ChoiceRow {
                    id: pieces
                    objectName: "pieces"
                    label: qsTrId("settings.pieceLanguage")
                    options: [qsTrId("settings.kanji"), qsTrId("settings.letters")]
                    onChosen: manager.KomaLocalizeToggleChange()
                }
            }
            Section {
                title: qsTrId("settings.board")
                GameSettingsPanel {
                    id: manager
                    scrollRect: list
                    toggleLocalizeArray: language
                    komaToggleLocalizeArray: pieces
                    backGroundToggle: backgrounds
                    hintAILevelDd: hintLevel.dropdown
                    kentouAILevelDd: analysisLevel.dropdown
                    kaisetsuAILevelDd: commentaryLevel.dropdown
                    dailyTsumeToggle: daily
                    noticeDivine: fortuneNotice
                    noticeReturn: returnNotice
                    beginnerTarget: targets
                    beginnerMoveArrow: arrows
                }
            }
            Section {
                title: qsTrId("settings.background")
                BackgroundChoice { id: backgrounds; objectName: "backgrounds"; onChosen: manager.BackroundToggleChange() }
            }
            Section {
                title: qsTrId("settings.strength")
                LevelRow { id: hintLevel; dropdown.objectName: "hintLevel"; text: qsTrId("settings.hint"); dropdown.onChosen: manager.HintAILevelChenge() }
                LevelRow { id: analysisLevel; dropdown.objectName: "analysisLevel"; text: qsTrId("settings.analysis"); dropdown.onChosen: manager.KentouAILevelChenge() }
                LevelRow { id: commentaryLevel; text: qsTrId("settings.commentary"); dropdown.onChosen: manager.KaisetsuAILevelChenge() }
            }
            Section {
                title: qsTrId("title.daily")
                ChoiceRow {
                    id: daily
                    objectName: "daily"
                    label: qsTrId("settings.difficulty")
                    options: [qsTrId("settings.daily0"), qsTrId("settings.daily1"), qsTrId("settings.daily2")]
                    onChosen: manager.DailyTsumeToggleChange()
                }
            }
            Section {
                title: qsTrId("settings.notifications")
                SwitchRow { id: fortuneNotice; objectName: "fortuneNotice"; text: qsTrId("settings.fortuneNotice"); onToggled: manager.NoticeDivineChange() }
                SwitchRow { id: returnNotice; text: qsTrId("settings.returnNotice"); onToggled: manager.NoticeReturnChange() }
            }
            Section {
                title: qsTrId("settings.aids")
                SwitchRow { id: targets; objectName: "targets"; text: qsTrId("settings.targets"); onToggled: manager.BegConf1Change() }
                SwitchRow { id: arrows; objectName: "arrows"; text: qsTrId("settings.arrows"); onToggled: manager.BegConf2Change() }
            }
        }
    }

    FaqPanel { id: faq; objectName: "faqPanel" }
    BackupDialogs { id: backup }
    ContactForm { id: contact; objectName: "contactForm" }
    ContactForm { id: suggestion; objectName: "suggestionForm"; isContact: false }
    FeedbackForm { id: feedback; objectName: "feedbackForm" }
}
