/*
 * Starts a game, keeps the position and the move log in step, and animates moves on the board. A
 * move changes the position and the log first; then a copy of the piece slides, and MoveFinish
 * plays the sound, passes the turn and redraws. During a slide the data is therefore one move
 * ahead of the picture. SkipQuietly and TakeBackQuietly change the same data without drawing, so
 * the board shows their result only after a redraw such as BoardRewrite.
 */
#include "game/board/game_controller_base.h"

#include "ai/ai1.h"
#include "ai/mate/checkmate_explorer.h"
#include "app/shell/game_setting.h"
#include "app/shell/scene_changer.h"
#include "app/shell/shogi_singleton.h"
#include "app/shell/sound_manager.h"
#include "app/ui/dialog_open_close.h"
#include "game/board/cpu_vs_cpu.h"
#include "persistence/storage/save_data.h"
#include "platform/clock.h"
#include "platform/scenes.h"

namespace {

constexpr float kQuickSlide = 0.1f;
constexpr float kSlowSlide = 0.25f;

// The values of displaySpot, as the server's error log knows them.
enum DisplaySpot {
    Entered = 1,
    Labels = 5,
    LabelsTurned = 11,
    Caption = 15,
    CaptionTurned = 16,
    Finished = 19
};

}  // namespace

GameControllerBase::GameControllerBase() = default;
GameControllerBase::~GameControllerBase() = default;

void GameControllerBase::Awake() {
    connect(board, &BoardView::tapped, this, &GameControllerBase::OnPanelTapped);
    SetActiveIfPresent(debugParent, SaveData::DebugMode);
    // Not over a dialog, which the player answers first.
    if (settingDialog)
        settingDialog->mayOpen = [this] { return BackKeyOpensSettings() && !DialogOpenClose::AnyOnScreen(); };
}

void GameControllerBase::StartStep() {
    FlipMode = false;
    gameProgram = GameProgram();
    log.clear();
    // DisplaySetUp reads playerTypes to find the near side and the names, so the players must be
    // set first.
    PlayerTypeInitialize();
    DisplaySetUp();
    CreateNode(gameProgram);
    TeWrite(gameProgram);
}

void GameControllerBase::PlayerTypeInitialize() {
    playerTypes = {PlayerType(GameSetting::firstPlayer.Get()), PlayerType(GameSetting::laterPlayer.Get())};
}

void GameControllerBase::DisplaySetUp() {
    // An unturned board goes through 1, 5, 15 and 19, a turned one through 1, 11, 16 and 19, so a
    // value left in between also tells the orientation.
    displaySpot = Entered;
    const bool turned = !IsBlackNear();
    ShowSideLabels(!turned);
    displaySpot = turned ? LabelsTurned : Labels;
    // Entry 0 is Black and entry 1 White. On a turned board White is near, so the opponent is
    // entry 0.
    ShowOpponent(playerTypes[turned ? 0 : 1]);
    // A computer near the player sits there only when computers play each other.
    if (const PlayerType near = playerTypes[turned ? 1 : 0];
        near != PlayerType::Player && board->nearNameText)
        board->nearNameText->SetText(ComputerName(near));
    displaySpot = turned ? CaptionTurned : Caption;
    if (turned) board->SwapHands();
    board->SetTurned(turned);
    if (SaveData::DebugMode && debugMyCPULevelText) {
        debugMyCPULevelText->SetText("後手(手前)CPUレベル : " + QString::number(CpuVsCpu::CPULevel2));
    }
    displaySpot = Finished;
}

void GameControllerBase::ShowSideLabels(bool blackIsNear) {
    if (board->playerSenteTextArray.size() < 2) return;
    board->playerSenteTextArray[0]->SetText(SideName(blackIsNear ? 1 : 0));
    board->playerSenteTextArray[1]->SetText(SideName(blackIsNear ? 0 : 1));
}

void GameControllerBase::ShowOpponent(PlayerType opponent) {
    if (!board->vsText || !board->vsLevelText) return;
    board->vsText->SetText(aiteString.Now());
    board->vsLevelText->SetText(opponent == PlayerType::Player ? playerNameString.Now()
                                                               : ComputerName(opponent));
}

QString GameControllerBase::ComputerName(PlayerType type) {
    return "CPU " + ShogiSingleton::PlayerName(static_cast<int>(type));
}

void GameControllerBase::Move(Te te) {
    // The position returns the captured piece, which must be in `te` before the log copies it.
    // Until MoveFinish, gameTurn() already counts this move while gameSengo still names the side
    // that made it.
    te.capure = gameProgram.kyokumen.Move(gameProgram.gameSengo, te);
    log.push_back(te);
    // For a drop, or with moveAnimation off, MoveFinish has already run when this call returns.
    SlideForward(te, [this](const Te& made) { MoveFinish(made); });
}

void GameControllerBase::MoveFinish(const Te& /*te*/) {
    SoundManager::PlaySE(SoundName::SE_Koma);
    // The side changes before the redraw, because BoardRewrite passes gameSengo to the board as
    // the side to move.
    SwitchSide();
    BoardRewrite();
}

void GameControllerBase::SkipQuietly(std::span<const Te> record, int targetTurn) {
    while (gameTurn() > std::max(targetTurn, 0)) TakeBackQuietly();
    // With 10 moves in the log, a target of 7 takes three back and skips this loop; a target of 12
    // in a record of 20 adds record[10] and record[11].
    while (gameTurn() < std::min<int>(targetTurn, record.size())) {
        // Normalize is called on the position before the move, so it comes ahead of kyokumen.Move.
        // The log keeps its result, not the raw entry of the record.
        log.push_back(gameProgram.kyokumen.Normalize(record[log.size()]));
        gameProgram.kyokumen.Move(gameProgram.gameSengo, log.back());
        SwitchSide();
    }
}

Te GameControllerBase::TakeBackQuietly() {
    // The log must not be empty here.
    const Te te = log.back();
    log.pop_back();
    // Back is given the side that made the move, so the turn goes back first.
    SwitchSide();
    gameProgram.kyokumen.Back(gameProgram.gameSengo, te);
    return te;
}

void GameControllerBase::BoardRewrite() {
    CreateNode(gameProgram);
    TeWrite(gameProgram);
    board->SetSideToMove(gameProgram.gameSengo);
}

void GameControllerBase::SlideForward(const Te& te, MoveAction finish) {
    if (!Slides(te)) return finish(te);
    // The board still shows the position before the move, so the origin is the view whose piece
    // must be hidden.
    Run(MoveAnimation(te, board->At(te._from), board->At(te._to), board->At(te._from), std::move(finish)));
}

Routine GameControllerBase::SlideBack(Te te) {
    // Here the board still shows the piece on its destination, so the slide starts there and that
    // view is hidden.
    if (Slides(te)) co_await MoveAnimation(te, board->At(te._to), board->At(te._from), board->At(te._to));
}

// A coroutine outlives the call that starts it, so `te` and `finish` are taken by value.
Routine GameControllerBase::MoveAnimation(Te te, PanelNode* fromPosi, PanelNode* toPosi, PanelNode* activeOff,
                                          MoveAction finish) {
    animating = true;
    PanelNode* piece = board->NewLoosePiece(te.koma, fromPosi->Square());
    activeOff->SetVacated(true);
    const QLineF way(fromPosi->WorldPosition(), toPosi->WorldPosition());
    // An online game slides quickly whatever the setting; elsewhere a moveSpeed other than 0 gives
    // the slow slide.
    const float movaAnimationTime = !netPlay && GameSetting::moveSpeed.Get() != 0 ? kSlowSlide : kQuickSlide;
    // Time starts at one frame, not at zero. With frames of 0.04 s the quick slide shows the piece
    // at 40% and 80% of the way and then ends; a frame longer than the whole slide shows no step.
    for (float elapsed = Clock::DeltaTime(); elapsed < movaAnimationTime; elapsed += Clock::DeltaTime()) {
        piece->SetWorldPosition(way.pointAt(elapsed / movaAnimationTime));
        co_await NextFrame();
    }
    Scenes::Destroy(piece);
    activeOff->SetVacated(false);
    animating = false;
    // `finish` comes last because it may start another slide; clearing `animating` after it would
    // wipe out that slide's flag.
    if (finish) finish(te);
}

void GameControllerBase::SituationWrite() {
    if (!situationManager_oldVer) return;
    if (!forSituationAI) forSituationAI = aiFactory.GetSituationAI();
    const int forMover = forSituationAI->Evaluate(gameProgram.gameSengo, gameProgram.kyokumen);
    // The score is turned to Black's view: 300 for the mover is passed on as -300 when White is to
    // move.
    situationManager_oldVer->SituationWrite(gameTurn(), gameProgram.gameSengo == 0 ? forMover : -forMover,
                                            board->IsTurned());
}

void GameControllerBase::SituationGraphDialogOpen() {
    if (situationManager_oldVer) situationManager_oldVer->SituationGraphDialogOpen(gameTurn());
}

void GameControllerBase::HintMarkSet(const Te& te) {
    for (PanelNode* node : {board->OriginView(gameProgram.gameSengo, te), board->At(te._to)}) {
        // Earlier marks are not cleared here, so a second call adds to them until HintMarkReset.
        if (!node) continue;
        node->HintMarkChenge(true);
        hintMarkList.append(node);
    }
}

void GameControllerBase::HintMarkReset() {
    // The exchange empties the list first, so a second reset without new marks does nothing.
    for (PanelNode* node : std::exchange(hintMarkList, {})) node->HintMarkChenge(false);
}

void GameControllerBase::DenshoMarkSet(const Te& te) {
    for (PanelNode* node : {board->OriginView(gameProgram.gameSengo, te), board->At(te._to)}) {
        if (!node) continue;
        node->DenshoMarkChenge(true, te.promote && node == board->At(te._to));
        denshoMarkList.append(node);
    }
}

void GameControllerBase::DenshoMarkReset() {
    for (PanelNode* node : std::exchange(denshoMarkList, {})) node->DenshoMarkChenge(false);
}

Te GameControllerBase::DenshoCapureTeResearch(Te te) const {
    // The capture is read from the current position, so ask before the move is made. A capture
    // that is already filled in is kept.
    if (te.capure == EMPTY && te._to.OnBoard()) te.capure = gameProgram.kyokumen.At(te._to);
    return te;
}

void GameControllerBase::AddCheckmate(int startMoveCount, int checkmateDepth) {
    checkmateList.push_back({startMoveCount, checkmateDepth});
    // Stable, so equal depths keep the order in which they were added: 3, 7, 3 becomes 7, 3, 3
    // with the earlier 3 first.
    std::ranges::stable_sort(checkmateList, std::greater(), &MateChance::checkmateDepth);
}

void GameControllerBase::SettingDialogActive() {
    if (settingDialog) settingDialog->IsOpen() ? settingDialog->Close() : settingDialog->Open();
}

void GameControllerBase::Title() { SceneChanger::SceneChangeStart("Title"); }

void GameControllerBase::KifuSetUpScene() { SceneChanger::SceneChangeStart("KifuplaySetUp"); }

REGISTER_QML_TYPE(GameControllerBase)
#include "moc_game_controller_base.cpp"
