import QtQuick
import Matsukaze

OnlineKansouGameController {
    id: controller

    readonly property bool playsOn: playMode && !tagEditMode

    objectName: "game"
    board: table
    settingDialog: settings.panel
    promateDialog: promotion
    result: sheet
    kifuSave: saving
    touryouDialog: resign.dialog
    undoButton: undo
    kifuPlayTurnText: steps.counter
    skipTurnField: steps.field
    cpuLevelDd: resume.levels
    startEffect: start
    battleTypeButtonCover: resume.opponentCover

    Screen {
        music: 1
        closesFirst: [tagViews.deleteQuestion, tagViews.hideQuestion, tagViews.dialog, resume, steps.jumpDialog, saving.kifuResultDialog]
        onEscaped: {
            if (controller.tagShowMode) tagViews.TagShowQuitButton()
            else if (!controller.playMode) controller.ReturnButton()
        }
    }
    RewardedVideo { spot: AdReward.OnlineReview }
    AdInterstitial {}

    GameTable { id: table; nearSeat.active: controller.playsOn; turnCount.active: controller.playsOn }
    ReplayControls { id: steps; game: controller }
    ControlRow {
        y: 1740
        active: !controller.playMode && !controller.tagShowMode

        IconButton { objectName: "leave"; sprite: "icons/left"; text: qsTrId("common.back"); onClicked: controller.ReturnButton() }
        IconButton { objectName: "flip"; sprite: "icons/flip"; text: qsTrId("review.flip"); onClicked: controller.Flip() }
        IconButton { objectName: "saveRecord"; sprite: "icons/save"; text: qsTrId("save.button"); interactable: !controller.recordSaved; onClicked: controller.UserKifuCheckButton() }
        IconButton {
            objectName: "showTags"
            active: tagViews.available
            sprite: "icons/tag"
            tint: Theme.pine
            text: qsTrId("tags.title") + (tagViews.count > 0 ? " " + tagViews.count : "")
            onClicked: tagViews.dialog.Open()
        }
        IconButton { objectName: "resume"; sprite: "icons/play"; tint: Theme.main; text: qsTrId("review.resume"); interactable: !controller.atRecordEnd; onClicked: resume.Open() }
    }
    ControlRow {
        active: controller.playsOn

        IconButton { objectName: "toReplay"; sprite: "icons/rewind"; text: qsTrId("review.toReplay"); onClicked: controller.ReturnKifuPlayMode() }
        UndoButton { id: undo; game: controller }
        SettingsButton { game: controller }
        ResignButton { id: resign; game: controller }
    }

    TagEditorViews { id: editor; game: controller; tags: tagViews }
    ReviewTagViews { id: tagViews; game: controller; onCreate: editor.CreateTagButton(); onChange: editor.TagChangeButton() }

    StartEffect { id: start; active: false }
    PromotionDialog { id: promotion }
    ResumedResultSheet {
        id: sheet
        game: controller
        firstButton { objectName: "records"; sprite: "icons/scroll"; text: qsTrId("records.onlineTitle"); onClicked: controller.OnlineRecordScene() }
    }
    ResumeDialog { id: resume; game: controller }
    KifuSaveDialogs { id: saving; game: controller }
    BoardSettings { id: settings }
}
