// Every action that stores what a player earns, pays, claims or changes, on a disk that has filled: the
// store's file stays byte for byte as it was, nothing shows as done, nothing is given unpaid, nothing is
// reported for what was not kept, the screen says why; and once there is room the same action works, once.

#include <QFile>

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/shell/scene_changer.h"
#include "app/shell/update_contents_dialog.h"
#include "app/ui/choice_view.h"
#include "game/normal/game_controller.h"
#include "kifu/store/saved_games.h"
#include "kifu/store/taikyoku_log.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/device.h"
#include "platform/views/button_view.h"
#include "platform/views/dropdown_view.h"
#include "platform/whole_file.h"
#include "records/browser/tag_logs.h"
#include "rewards/avatar/avatar_item.h"
#include "rewards/avatar/avatar_manager.h"
#include "rewards/avatar/wardrobe.h"
#include "rewards/events/current_event.h"
#include "rewards/events/event_box_state.h"
#include "rewards/events/user_event_game_judge.h"
#include "services/device/social_manager.h"
#include "services/prompts/rate_dialog.h"
#include "tests/support/avatar_catalog.h"
#include "tests/support/backups.h"
#include "tests/support/full_disk.h"
#include "tests/support/online_match.h"
#include "tests/support/record_fixtures.h"
#include "tests/support/test_server.h"
#include "tests/tsume/problem_player.h"
#include "tsume/daily/calender_manager.h"
#include "tsume/runs/daily_run.h"
#include "tsume/runs/random_run.h"

namespace {

QByteArray Stored() {
    QFile file(Profile::Folder() + "/preferences.json");
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

const AvatarMaster& Part(int id) { return *AvatarTable::GetAvatarMasterFromId(id); }

void ReopenTitle(Player& player) {
    SceneChanger::SceneChangeStart("Title");
    player.Wait(1.2);
}

ProblemPlayer& Problems(Player& player) { return static_cast<ProblemPlayer&>(player); }

constexpr char kAoisData[] = R"({"GenerateId":"aoi","Diamond":300,"LanguageKey":1})";

// One action. `reach` leads up to it, `act` stores, `given` reads from the store whether it was kept.
struct Action {
    const char* name;
    Player::Options options;
    std::function<void(TestServer&)> serve = {};
    std::function<void(Player&, TestServer&)> reach;
    std::function<void(Player&, TestServer&)> act;
    std::function<bool()> given;
    // What shows it as done.
    QStringList done;
    // Whether the screen shows it as done otherwise, as a picture or a sound.
    std::function<bool(Player&)> shows = {};
    // What is sent to the server only for what was kept.
    QString report;
    // The dialog that says why; the exchanges have their own.
    QString dialog = "notStored";
    // Leads back to the action after the dialog, where it does not stay in reach.
    std::function<void(Player&, TestServer&)> again = {};
    // Runs before the disk fills: what the server must have done by then.
    std::function<void(Player&, TestServer&)> begin = {};
    // The whole action once there is room, where it is not `act` again.
    std::function<void(Player&, TestServer&)> retry = {};
    // The room left on the disk, where some of it stays, worked out before it fills.
    std::function<std::uint64_t()> room = {};
    // More that is sent only for what was kept.
    QStringList alsoReported = {};
    // Closes the dialog, where its "ok" is not the one to tap.
    std::function<void(Player&)> dismiss = {};
    // Where the action keeps only an answer that decides whether a question comes back, or nothing of its
    // own (then without `given`): that the game goes on. On a full disk nothing is said, and `again` brings
    // the question back.
    std::function<bool(Player&)> goesOn = {};
};

// The opponent of a row's online game, for the length of its test.
std::unique_ptr<HubPlayer>& Opponent() {
    static std::unique_ptr<HubPlayer> opponent;
    return opponent;
}

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

void Nothing(Player&, TestServer&) {}

// Taps the stage of that number and waits for its problem.
std::function<void(Player&, TestServer&)> OpeningStage(int stage) {
    return [stage](Player& player, TestServer&) {
        Problems(player).Tap(QString("stage%1").arg(stage));
        Problems(player).WaitForProblem();
    };
}

// Plays `move` as the person's first move of a game against the computer, and waits for the computer's reply.
std::function<void(Player&, TestServer&)> PlayingFirst(const char* move) {
    return [move](Player& player, TestServer&) {
        auto& board = static_cast<BoardPlayer&>(player);
        board.WaitForTurn();
        board.Play(move);
        board.WaitForTurn();
    };
}

// Taps `button` and runs the game until the server has done `action`, whose reply it holds back.
std::function<void(Player&, TestServer&)> HoldingTheReplyTo(const QString& action, const QString& button) {
    return [=](Player& player, TestServer& server) {
        server.Hang(action);
        player.Tap(button);
        ASSERT_TRUE(TestClock::RunInRealTime([&] { return server.HeldReplies() == 1; }, 20));
    };
}

// A present of 40 diamonds waits in the box, which is open.
void OpenThePresents(Player& player, TestServer& server) {
    server.Sql().Run(
        "INSERT INTO presents (id, generate_id, item_id, count, description, starts_at) VALUES (7, ?, "
        "1, 40, 'For you', '2026-01-01')",
        {SaveData::GenerateId.Get()});
    ReopenTitle(player);
    player.Tap("presents");
    player.WaitFor("present7/claim");
    player.Wait(0.6);
}

// Two likes wait on a tag of the player's, who is at the title.
constexpr char kTagLikes[] = "INSERT INTO tags (play_id, owner_id, like_count) VALUES ('room', 'ren', 2)";
const Player::Options kLikedTags{.scene = "Title", .prepare = [] {
                                     SaveData::GenerateId.Set("ren");
                                     SaveData::TagSaveCount.Set(1);
                                 }};

void LikedTags(TestServer& server) {
    server.AddUser("ren");
    server.Sql().Run(kTagLikes);
}

// A game of aoi's against ren, on which ren has pinned a tag; aoi opens the list of all tags.
void RensTag(TestServer& server) {
    server.AddOnlineGame("room", kAoi, kRen, kBishopExchange);
    server.Sql().Run(
        "INSERT INTO tags (platform, order_id, play_id, owner_id, owner_rank, name, tag_trun, tag_process, "
        "tag_comment) SELECT platform, play_order, play_id, 'ren', '27', 'Ren', 3, '8222HI', '飛車で取る' "
        "FROM online_games WHERE play_id = 'room' AND generate_id = 'aoi'");
}

const Player::Options kAsAoi{.scene = "Title", .prepare = [] { Become(kAoi); }};

// Opens everyone's tags, where the first is Ren's, then takes `step` there.
std::function<void(Player&, TestServer&)> AtAllTags(std::function<void(Player&)> step) {
    return [step](Player& player, TestServer&) {
        OpenRecordsTab(player, 3);
        player.WaitFor("0/hide");
        step(player);
    };
}

void OneSavedGame() {
    ASSERT_EQ(SavedGames::KifuSave({.kifu = "7776FU", .level = 3, .count = 1}, "矢倉"),
              SavedGames::Saving::Saved);
}

// A rated online game as "aoi", who has Black, against "ren"; two moves are made and the densho may be used.
void StartAnOnlineGame(Player& player, TestServer& server) {
    ServerSave::DenshoEnableTurn.Set(2);
    auto& enemy = Opponent() = std::make_unique<HubPlayer>(server, "ren");
    server.hostSeat = 1;
    enemy->Join();
    player.Tap("online");
    AwaitOnlineStart(player, *enemy);
    PlayOnline(static_cast<BoardPlayer&>(player), *enemy, "1716FU1314FU");
}

bool DenshoMarked(Player& player) {
    return !static_cast<BoardPlayer&>(player)
                .SquaresWhere(
                    [](const PanelNode& square) { return square.DenshoMarkShown() != PanelNode::NoDensho; })
                .isEmpty();
}

void UseDensho(Player& player, TestServer&) {
    player.Tap("densho");
    player.Tap("denshoDialog/use");
}

// The size of the store once the tried parts are bought, without the outfit that they were tried in.
std::uint64_t RoomForThePartsAlone() {
    const QString path = Profile::Folder() + "/preferences.json";
    const QByteArray was = Stored();
    if (!Preferences::Commit([] {
            Wardrobe::Grant(Part(3));
            Wardrobe::Grant(Part(189));
            SaveData::Spend(SaveData::Diamond, 24);
        }))
        ADD_FAILURE() << "the parts could not be stored";
    const auto room = static_cast<std::uint64_t>(Stored().size());
    EXPECT_FALSE(WholeFile::Replace(path, was));
    Preferences::Open(path);
    return room;
}

// The opponent resigns, and the hub has stored the game before the disk fills; the game hears of it after.
void OpponentResigns(Player&, TestServer& server) {
    ASSERT_TRUE(Opponent()->Act("1,1,"));
    ASSERT_TRUE(TestClock::AwaitInRealTime(
        [&] { return server.Sql().Value("SELECT COUNT(*) FROM online_games").toInt() > 0; }));
}

// A row that plays an online game as "aoi", from the title.
Action OnlineRow(Action row) {
    row.options = AtTheTitleAs("aoi");
    row.serve = [](TestServer& server) { OpenOnlinePlay(server, "aoi"); };
    return row;
}

bool WonOnce() { return SaveData::OnlineCountAll.Get() == 1 && SaveData::OnlineCountWin.Get() == 1; }

// The densho is used before the disk fills: its five turns are left when the game ends.
void UseTheDenshoInAnOnlineGame(Player& player, TestServer& server) {
    StartAnOnlineGame(player, server);
    UseDensho(player, server);
    player.WaitUntil([&] { return DenshoMarked(player); });
}

// The game that the device could not keep goes on waiting at the title, where the player looks for another.
void LookForTheNextGame(Player& player, TestServer&) {
    player.WaitFor("notStored", 30);
    player.Tap("notStored/ok");
    ReopenTitle(player);
    player.WaitFor("notStored", 30);
    player.Tap("notStored/ok");
    Opponent()->Join();
    player.Tap("online");
}

// The error dialog on top, of those that the sign-in left.
void DismissTheLastError(Player& player) {
    player.Tap(player.Find("errorDialog")->parentItem()->findChildren<QQuickItem*>("ok").last());
}

// The first-run pages, turned to the last, where the background is chosen and "Start" ends them.
void ToTheLastFirstRunPage(Player& player, TestServer&) {
    for (int page = 1; page < 4; ++page) player.Tap("firstRun/next");
}

void ReachTheSignIn(Player& player, TestServer&) {
    player.WaitUntil([] { return !SaveData::GenerateId.Get().isEmpty(); });
    SaveData::UserName.Set("松風");
    player.Tap("onlineTab");
    player.Tap("start");
    player.Tap("signInDialog/signIn");
}

// In the fitting room, a hairstyle priced 6 and clothes priced 18 are tried on, and the player leaves.
void TryOnTwoParts(Player& player, TestServer&) {
    player.Tap("female");
    TapPart(player, 3);
    player.Tap("tabs/choice3");
    TapPart(player, 189);
    player.Tap("back");
}

// A value waits to be written that is not the action's own, as the game's marks wait on a full disk.
void AMarkWaits() { SaveData::TitleAppRateCount.Set(SaveData::TitleAppRateCount.Get() + 7); }

void AtTheTitlesPrompt(Player& player, TestServer&) {
    player.WaitFor("rateDialog");
    player.Wait(0.6);
}

std::function<void(Player&, TestServer&)> Tapping(const QString& button) {
    return [button](Player& player, TestServer&) { player.Tap(button); };
}

// A row whose action is one tap on a choice of the screen that the game opens on.
Action ChoiceOn(const char* name, const QString& scene, const QString& button, std::function<bool()> given,
                std::function<bool(Player&)> shows) {
    return {.name = name,
            .options = {.scene = scene},
            .reach = Nothing,
            .act = Tapping(button),
            .given = std::move(given),
            .shows = std::move(shows)};
}

std::function<bool(Player&)> Closed(const QString& dialog) {
    return [dialog](Player& player) { return !player.Sees(dialog); };
}

void EndTheGameWithItsPrompt(Player& player, TestServer&) {
    static_cast<BoardPlayer&>(player).WaitForTurn();
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.WaitFor("rateDialog", 10);
    player.Wait(0.6);
}

void TryTheStageAgain(Player& player, TestServer&) {
    player.Tap("result/again");
    Problems(player).WaitForProblem();
}

std::vector<Action> Actions() {
    return {
        {.name = "dailyRun",
         .options = {.scene = "StageSelect"},
         .reach =
             [](Player& player, TestServer&) {
                 SaveData::DailyTsumeSetting.Set(SaveData::Normal);
                 ProblemContext::DailyModeFlg = DailyRun::InitDailyTsumeData(SaveData::Normal);
                 DailyRun::DailyNowTurn = DailyRun::DailyStageMax - 1;
                 DailyRun::SetDailyTsume();
                 ProblemContext::StageStart(ProblemContext::StageNumber);
                 Problems(player).WaitForProblem();
             },
         .act = [](Player& player, TestServer&) { Problems(player).Solve(); },
         .given = [] { return SaveData::Sakin.Get() == CalenderManager::kRewardCoins; },
         .done = {"dailyResult"},
         .report = "GameHistory/InsertDailyTsume",
         .again =
             [](Player& player, TestServer&) {
                 player.WaitForScene("Title");
                 ProblemContext::DailyModeFlg = DailyRun::InitDailyTsumeData(SaveData::Normal);
                 DailyRun::DailyNowTurn = DailyRun::DailyStageMax - 1;
                 DailyRun::SetDailyTsume();
                 ProblemContext::StageStart(ProblemContext::StageNumber);
                 Problems(player).WaitForProblem();
             }},
        {.name = "stageClear",
         .options = StagesUpTo(SaveData::Easy, 807),
         .reach = OpeningStage(807),
         .act = [](Player& player, TestServer&) { Problems(player).Solve(); },
         .given = [] { return SaveData::StageClear.Get() == 807 && SaveData::BestScoreLoad(807) > 0; },
         .again = TryTheStageAgain},
        {.name = "paidAnswer",
         .options = StagesUpTo(SaveData::Normal, 1600),
         .reach =
             [](Player& player, TestServer&) {
                 SaveData::Diamond.Set(7);
                 player.Tap("stage1600");
                 Problems(player).WaitForProblem();
             },
         .act =
             [](Player& player, TestServer&) {
                 player.Tap("answer");
                 player.Tap("answerExchange/yes");
             },
         .given = [] { return SaveData::Diamond.Get() == 2 && SaveData::AnswerStageLoad(1600) == 1; },
         .done = {"answerPlate"},
         .report = "GameHistory/InsertDiamondUse",
         .dialog = "answerExchange/notStored"},
        {.name = "paidHint",
         .options = GameAgainst(3, true, [] { SaveData::Diamond.Set(20); }),
         .reach = [](Player& player, TestServer&) { static_cast<BoardPlayer&>(player).WaitForTurn(); },
         .act =
             [](Player& player, TestServer&) {
                 player.Tap("hint");
                 player.Tap("hintExchange/yes");
             },
         .given = [] { return SaveData::Diamond.Get() == 15; },
         .done = {"hintText"},
         .report = "GameHistory/InsertDiamondUse",
         .dialog = "hintExchange/notStored"},
        {.name = "ticketUndo",
         .options = GameAgainst(3, true, [] { SaveData::HitHaveKey.Set(2); }),
         .reach = PlayingFirst("3334FU"),
         .act =
             [](Player& player, TestServer&) {
                 player.Tap("undo");
                 player.Tap("ticketOffer/yes");
             },
         .given = [] { return SaveData::HitHaveKey.Get() == 1; }},
        {.name = "densho",
         .options = {.scene = "Title", .prepare = [] { SaveData::Diamond.Set(44); }},
         .reach = [](Player& player, TestServer&) { player.Tap("densho"); },
         .act =
             [](Player& player, TestServer&) {
                 player.Tap("denshoShop/package1");
                 player.Tap("confirmation/yes");
             },
         .given = [] { return SaveData::Diamond.Get() < 44 && SaveData::Densho.Get() > 0; },
         .done = {"bought"},
         .report = "GameHistory/InsertDiamondUse"},
        {.name = "avatarShop",
         .options = {.scene = "AvatarShop", .prepare = [] { SaveData::Diamond.Set(5); }},
         .reach = [](Player& player, TestServer&) { TapPart(player, 2); },
         .act = [](Player& player, TestServer&) { player.Tap("buyOne/buy"); },
         .given = [] { return Wardrobe::Owns(Part(2)) && SaveData::Diamond.Get() == 0; },
         .done = {"wearNow"},
         .report = "GameHistory/InsertAvatarBuy"},
        {.name = "fittingRoom",
         .options = {.scene = "AvatarTry", .prepare = [] { SaveData::Diamond.Set(24); }},
         .reach = TryOnTwoParts,
         .act = [](Player& player, TestServer&) { player.Tap("leave/yes"); },
         .given = [] { return Wardrobe::Owns(Part(3)) && SaveData::Diamond.Get() == 0; },
         .report = "GameHistory/InsertAvatarBuy"},
        {.name = "coinExchange",
         .options = {.scene = "Title", .prepare = [] { SaveData::Sakin.Set(12); }},
         .reach = [](Player& player, TestServer&) { player.Tap("coinCounter"); },
         .act = [](Player& player, TestServer&) { player.Tap("coinExchange/yes"); },
         .given = [] { return SaveData::Sakin.Get() == 2 && SaveData::Diamond.Get() == 2; },
         .done = {"coinExchange/result"},
         .again = [](Player& player, TestServer&) { player.Tap("coinCounter"); }},
        {.name = "outfit",
         .options = {.scene = "AvatarChange"},
         .reach = Nothing,
         .act = [](Player& player, TestServer&) { TapPart(player, 20); },
         .given = [] { return SaveData::OnlineIcon.Get().startsWith("20_"); },
         .shows =
             [](Player& player) {
                 return player.Find<AvatarItem>("avatar")->Sprite().startsWith("figure/20_") ||
                        player.sounds.count("SE_Avatar_Change") > 0;
             }},
        {.name = "eventDrawer",
         .options = {},
         .serve = [](TestServer& server) { server.StartEvent(); },
         .reach =
             [](Player& player, TestServer&) {
                 player.WaitForScene("Title");
                 Scenes::Instance().AddScene(
                     "EventResult", QUrl::fromLocalFile(SourcePath("tests/rewards/events/EventResult.qml")));
                 SceneChanger::SceneChangeStart("EventResult");
                 player.WaitForScene("EventResult");
                 player.Find<UserEventGameJudge>("eventDraw")->EventJudge(true, 9);
             },
         .act = [](Player& player, TestServer&) { player.Tap("EventItemBox 1"); },
         .given =
             [] {
                 const int event = CurrentEvent::NowUserEventMaster.value().event_id;
                 return EventBoxState::DataLoad(event).RestNum() < EventBoxState::kSlots;
             },
         .done = {"eventReward"},
         .report = "GameHistory/InsertUserEvent2"},
        {.name = "presentClaim",
         .options = {.scene = "Setting"},
         .reach = OpenThePresents,
         .act = [](Player& player, TestServer&) { player.Tap("present7/claim"); },
         .given = [] { return SaveData::Diamond.Get() == 40 && SaveData::PresentClaimNote.Get().isEmpty(); },
         .report = "Present/GetPresent"},
        {.name = "presentCredit",
         .options = {.scene = "Setting"},
         .reach = OpenThePresents,
         .act = [](Player&, TestServer& server) { server.Release(); },
         .given = [] { return SaveData::Diamond.Get() == 40 && SaveData::PresentClaimNote.Get().isEmpty(); },
         // The server takes the claim before the disk fills; its note stays, and the row's next tap asks the
         // server's history rather than claim it again.
         .begin = HoldingTheReplyTo("Present/GetPresent", "present7/claim"),
         .retry =
             [](Player& player, TestServer& server) {
                 player.Tap("present7/claim");
                 player.WaitUntil([&] { return !player.TryFind("present7"); });
                 EXPECT_EQ(server.Forms("Present/GetPresent").size(), 1);
             }},
        {.name = "tagLikeClaim",
         .options = kLikedTags,
         .serve = LikedTags,
         .reach = [](Player& player, TestServer&) { player.WaitFor("likeIcon"); },
         .act = [](Player& player, TestServer&) { player.Tap("games"); },
         .given = [] { return SaveData::Sakin.Get() == 2 && !SaveData::TagLikeClaimNote.Exists(); },
         .done = {"likeDialog"},
         .report = "OnlineTag/UpdateOnlineTagLikeGET"},
        {.name = "tagLikeCredit",
         .options = kLikedTags,
         .serve = LikedTags,
         .reach = [](Player& player, TestServer&) { player.WaitFor("likeIcon"); },
         .act = [](Player&, TestServer& server) { server.Release(); },
         .given = [] { return SaveData::Sakin.Get() == 2 && !SaveData::TagLikeClaimNote.Exists(); },
         .done = {"likeDialog"},
         // The server marks the likes collected before the disk fills; the note stays, and the title's next
         // check credits the coins rather than offer them again.
         .begin = HoldingTheReplyTo("OnlineTag/UpdateOnlineTagLikeGET", "games"),
         .retry =
             [](Player& player, TestServer& server) {
                 ReopenTitle(player);
                 player.WaitUntil([] { return SaveData::Sakin.Get() == 2; });
                 EXPECT_FALSE(player.Sees("likeIcon"));
                 EXPECT_EQ(server.Forms("OnlineTag/UpdateOnlineTagLikeGET").size(), 1);
             }},
        {.name = "tagHide",
         .options = kAsAoi,
         .serve = RensTag,
         .reach = AtAllTags([](Player& player) { player.Tap("0/hide"); }),
         .act = [](Player& player, TestServer&) { player.Tap("hideDialog/yes"); },
         .given = [] { return TagLogs::IsNGTarget(1); },
         // The tag stays listed.
         .shows = [](Player& player) { return !player.Sees("0/open"); },
         .report = "OnlineTag/UpdateOnlineTagNG",
         .again = [](Player& player, TestServer&) { player.Tap("0/hide"); }},
        {.name = "tagLike",
         .options = kAsAoi,
         .serve = RensTag,
         .reach = AtAllTags([](Player& player) {
             TapInto(player, "0/open", "OnlineKansouGame");
             player.WaitFor("like");
         }),
         .act = [](Player& player, TestServer&) { player.Tap("like"); },
         .given = [] { return !TagLogs::IsLike(1, "ren"); },
         .shows = [](Player& player) { return !player.Find<ButtonView>("like")->Interactable(); },
         .report = "OnlineTag/UpdateOnlineTagLikeUP"},
        {.name = "loginBonus",
         .options = {.scene = "Setting", .loginBonus = true},
         .reach = Nothing,
         .act =
             [](Player& player, TestServer&) {
                 SceneChanger::SceneChangeStart("Title");
                 player.WaitForScene("Title");
             },
         .given = [] { return SaveData::TotalLogin.Get() == 1; },
         .done = {"loginBonus"},
         .again =
             [](Player& player, TestServer&) {
                 SceneChanger::SceneChangeStart("Setting");
                 player.WaitForScene("Setting");
             }},
        {.name = "fortune",
         .options = {.scene = "Title"},
         .reach = [](Player& player, TestServer&) { player.Tap("fortuneButton"); },
         .act = [](Player& player, TestServer&) { player.Tap("fortune/draw"); },
         .given =
             [] {
                 return SaveData::Sakin.Get() + SaveData::Diamond.Get() > 0 && SaveData::DivineTime.Exists();
             },
         .done = {"fortunePrize"}},
        {.name = "rename",
         .options = {.scene = "records/library/Library.qml", .prepare = OneSavedGame},
         .reach =
             [](Player& player, TestServer&) {
                 player.Tap("slot1/select");
                 player.Tap("slot1/rename");
                 player.Type("renameDialog/title", "二局目");
             },
         .act = [](Player& player, TestServer&) { player.Tap("renameDialog/yes"); },
         .given = [] { return SavedGames::KifuLoad(1)->title == "二局目"; },
         .again =
             [](Player& player, TestServer&) {
                 if (!player.Sees("renameDialog")) player.Tap("slot1/rename");
             }},
        {.name = "delete",
         .options = {.scene = "records/library/Library.qml", .prepare = OneSavedGame},
         .reach = [](Player& player, TestServer&) { player.Tap("slot1/select"); },
         .act =
             [](Player& player, TestServer&) {
                 player.Tap("slot1/delete");
                 player.Tap("deleteDialog/yes");
             },
         .given = [] { return SaveData::UserKifuLoad(1).isEmpty(); }},
        {.name = "eraseResults",
         .options = {.scene = "Record",
                     .prepare =
                         [] {
                             TaikyokuLog::SetKyokumenLogData({DateTime(2026, 4, 1), 3, 0, 0});
                         }},
         .reach = [](Player& player, TestServer&) { player.WaitFor("level3"); },
         .act =
             [](Player& player, TestServer&) {
                 player.Tap("delete");
                 player.Tap("deleteDialog/yes");
             },
         .given = [] { return TaikyokuLog::GetKyokumenLogData().empty(); }},
        {.name = "rankingName",
         .options = {.scene = "OnlineRanking"},
         .reach =
             [](Player& player, TestServer&) {
                 player.Tap("rename");
                 player.Type("nameDialog/name", "あおい");
             },
         .act = [](Player& player, TestServer&) { player.Tap("nameDialog/ok"); },
         .given = [] { return SaveData::UserName.Get() == "あおい"; },
         .report = "Ranking/UpDateRankingNameList"},
        {.name = "restore",
         .options = {.scene = "Setting", .prepare = [] { SaveData::Diamond.Set(5); }},
         .serve = [](TestServer& server) { server.AddUser("aoi"); },
         .reach =
             [](Player& player, TestServer&) {
                 InsertBackup("aoi1", kAoisData);
                 player.Tap("backup");
                 player.Tap("backupMenu/restore");
                 player.Type("restoreForm/id", "aoi1");
                 player.Type("restoreForm/password", "secret12");
             },
         .act = [](Player&, TestServer& server) { server.Release(); },
         .given = [] { return SaveData::Diamond.Get() == 300; },
         .done = {"restored", "restoreFailed"},
         .report = "TakeOverUser/InsertTakeOverUser",
         // The server's own store is on the same disk: it has put the device's data aside before it fills.
         .begin = HoldingTheReplyTo("Takeover/SaveBeforeTakeOver", "restoreForm/send"),
         .retry =
             [](Player& player, TestServer&) {
                 player.Tap("backupMenu/restore");
                 player.Type("restoreForm/id", "aoi1");
                 player.Type("restoreForm/password", "secret12");
                 player.Tap("restoreForm/send");
                 player.WaitFor("restored", 10);
             }},
        {.name = "gameResult",
         .options = GameAgainst(3),
         .reach = PlayingFirst("7776FU"),
         .act =
             [](Player& player, TestServer&) {
                 player.Tap("resign");
                 player.Tap("resignDialog/yes");
             },
         .given = [] { return TaikyokuLog::GetKyokumenLogData().size() == 1; },
         .report = "GameHistory/InsertGameNormal2",
         .retry =
             [](Player& player, TestServer& server) {
                 auto& board = static_cast<BoardPlayer&>(player);
                 const QPointer<GameControllerBase> over = &board.Board();
                 player.Tap("result/rematch");
                 // The rematch opens the scene again, on a board of its own: the one that is over does not
                 // wait.
                 player.WaitUntil([&] { return over.isNull(); });
                 player.WaitForScene("NormalGame");
                 PlayingFirst("7776FU")(player, server);
                 player.Tap("resign");
                 player.Tap("resignDialog/yes");
             },
         // The record goes to the server with the result, and only for a game that was kept.
         .alsoReported = {"GameHistory/InsertKifu2"}},
        {.name = "resultSheetLevel",
         .options = GameAgainst(3),
         .reach =
             [](Player& player, TestServer& server) {
                 PlayingFirst("7776FU")(player, server);
                 player.Tap("resign");
                 player.Tap("resignDialog/yes");
                 player.WaitFor("choices/level", 10);
                 player.Wait(0.5);
             },
         .act = [](Player& player, TestServer&) { player.Choose("choices/level", 9); },
         .given = [] { return SaveData::cpuLevelOriginal.Get() == 8; },
         .shows = [](Player& player) { return player.Find<DropdownView>("choices/level")->Value() == 9; }},
        ChoiceOn(
            "setupSide", "NormalTikyokuSetup", "side/choice1",
            [] { return SaveData::senteTypeOriginal.Get() == 1; },
            [](Player& player) { return player.Find<ChoiceView>("side")->Value() == 1; }),
        ChoiceOn(
            "settings", "Setting", "pieces/choice1", [] { return SaveData::KomaLanguageKey.Get() == 1; },
            [](Player&) { return Language::KomaLanguage != 0; }),
        {.name = "firstRunPages",
         .options = {.scene = "Title", .firstRun = true},
         .reach = ToTheLastFirstRunPage,
         .act = Tapping("firstRun/next"),
         .given = [] { return SaveData::BGConf.Get() == 0; },
         .report = "GameHistory/InsertUserSetting",
         .again =
             [](Player& player, TestServer& server) {
                 ReopenTitle(player);
                 player.WaitFor("firstRun");
                 ToTheLastFirstRunPage(player, server);
             },
         .goesOn = Closed("firstRun")},
        {.name = "firstRunSkip",
         .options = {.scene = "Title", .firstRun = true},
         .reach = Nothing,
         .act = Tapping("firstRun/skip"),
         .given = [] { return SaveData::BGConf.Get() == -1; },
         .report = "GameHistory/InsertUserSetting",
         .again =
             [](Player& player, TestServer&) {
                 ReopenTitle(player);
                 player.WaitFor("firstRun");
             },
         .goesOn = Closed("firstRun")},
        {.name = "firstRunBackground",
         .options = {.scene = "Title", .firstRun = true},
         .reach = ToTheLastFirstRunPage,
         .act = [](Player& player, TestServer&) { player.Tap("backgrounds/choice1"); },
         .given = [] { return SaveData::BGConf.Get() == 1; },
         .shows = [](Player& player) { return player.Sees("backdrop1"); }},
        {.name = "background",
         .options = {.scene = "Setting"},
         .reach = Nothing,
         .act = [](Player& player, TestServer&) { player.Tap("backgrounds/choice1"); },
         .given = [] { return SaveData::BGConf.Get() == 1; },
         .shows = [](Player& player) { return player.Sees("backdrop1"); },
         .report = "GameHistory/UpdateUserSetting",
         // Leaving reports nothing that was not kept.
         .again =
             [](Player& player, TestServer& server) {
                 player.Tap("back");
                 player.WaitForScene("Title");
                 player.Wait(0.5);
                 EXPECT_TRUE(server.Forms("GameHistory/UpdateUserSetting").isEmpty());
                 SceneChanger::SceneChangeStart("Setting");
                 player.WaitForScene("Setting");
             },
         .retry =
             [](Player& player, TestServer&) {
                 player.Tap("backgrounds/choice1");
                 player.Tap("back");
                 player.WaitForScene("Title");
             }},
        {.name = "titlePrompt",
         .options = {.scene = "Title",
                     .prepare =
                         [] {
                             SaveData::TitleAppRateCount.Set(2);
                             RateDialogTitle::TitleRateShownFlg = false;
                         }},
         .reach = AtTheTitlesPrompt,
         .act = Tapping("rateDialog/never"),
         .given = [] { return SaveData::AppRateFlg.Get() == 1; },
         .again =
             [](Player& player, TestServer& server) {
                 RateDialogTitle::TitleRateShownFlg = false;
                 ReopenTitle(player);
                 AtTheTitlesPrompt(player, server);
             },
         .goesOn = Closed("rateDialog")},
        {.name = "gameEndPrompt",
         .options = GameAgainst(1, false, [] { SaveData::AppRateCount.Set(2); }),
         .reach = EndTheGameWithItsPrompt,
         .act = Tapping("rateDialog/later"),
         .given = [] { return SaveData::AppRateCount.Get() == 0; },
         .again =
             [](Player& player, TestServer&) {
                 static_cast<BoardPlayer&>(player).Board<GameController>().rateDialog->Open();
                 player.Wait(0.6);
             },
         .goesOn = Closed("rateDialog")},
        // "Close" keeps nothing of its own.
        {.name = "winCountPrompt",
         .options = GameAgainst(1, false, [] { ServerSave::NewAppRateCount.Set(1); }),
         .reach =
             [](Player& player, TestServer&) {
                 static_cast<BoardPlayer&>(player).WaitForTurn();
                 static_cast<BoardPlayer&>(player).Board<GameController>().DebugWin();
                 player.WaitFor("winRateDialog", 10);
                 player.Wait(0.6);
             },
         .act =
             [](Player& player, TestServer&) {
                 AMarkWaits();
                 player.Tap("winRateDialog/close");
             },
         .goesOn = Closed("winRateDialog")},
        // A run that ends below the best keeps nothing of its own.
        {.name = "timeAttackBelowBest",
         .options = {.scene = "Title",
                     .prepare =
                         [] {
                             SaveData::RandomBestScore.Set(5);
                             SaveData::UserName.Set("Aoi");
                         }},
         .reach =
             [](Player& player, TestServer&) {
                 player.Tap("random");
                 Problems(player).WaitForProblem();
                 player.WaitUntil([&] { return !player.Sees("randomStart"); });
             },
         .act =
             [](Player& player, TestServer&) {
                 AMarkWaits();
                 RandomRun::RandomModeTimer = 0.05f;
                 player.WaitFor("timeUp", 5);
             },
         .goesOn =
             [](Player& player) {
                 return player.Sees("timeUp") &&
                        player.TextOf("timeUp/best")
                            .contains(QString::number(SaveData::RandomBestScore.Get()));
             }},
        {.name = "changeId",
         .options = {.scene = "Setting", .prepare = [] { SaveData::GenerateId.Set("ren"); }},
         .serve = [](TestServer& server) { server.AddUser("ren"); },
         .reach =
             [](Player& player, TestServer&) {
                 BM::TakeoverCustom::Uid.Set(InsertBackup("ren1", kAoisData));
                 BM::TakeoverCustom::Name.Set("ren1");
                 player.Tap("backup");
                 player.Tap("backupMenu/save");
                 player.Tap("changeMenu/id");
                 player.Type("changeId/id", "ren2");
                 player.Wait(0.2);
                 player.Type("changeId/password", "secret12");
                 player.Wait(0.2);
                 player.WaitUntil([&] { return !player.Sees("changeId/cover"); });
             },
         .act = [](Player&, TestServer& server) { server.Release(); },
         .given = [] { return Stored().contains("\"ren2\""); },
         .done = {"backupDone"},
         // The server has changed the ID before the disk fills; the title brings it to the device.
         .begin = HoldingTheReplyTo("Takeover/UpdateName", "changeId/send"),
         .retry = [](Player& player, TestServer&) { ReopenTitle(player); }},
        {.name = "stageClearSheet",
         .options = StagesUpTo(SaveData::Easy, 1),
         .reach = OpeningStage(1),
         .act = [](Player& player, TestServer&) { Problems(player).Solve(); },
         .given = [] { return SaveData::StageClear.Get() == 1 && SaveData::BestScoreLoad(1) > 0; },
         .done = {"result/best"},
         // Once the sheet has risen, which it does after the dialog has come.
         .shows =
             [](Player& player) {
                 player.WaitUntil([&] { return player.Sees("result/time"); }, 10);
                 return player.Sees("result/best") || player.Find<ButtonView>("result/next")->Interactable();
             },
         .report = "GameHistory/InsertGameStage",
         .again = TryTheStageAgain,
         .alsoReported = {"StageWinRate/UpdateStageWinRate"}},
        {.name = "fittingRoomOutfit",
         .options = {.scene = "AvatarTry", .prepare = [] { SaveData::Diamond.Set(24); }},
         .reach = TryOnTwoParts,
         .act = [](Player& player, TestServer&) { player.Tap("leave/yes"); },
         .given =
             [] {
                 return Wardrobe::Owns(Part(3)) &&
                        AvatarManager::OwnAvatar().GetAvatarFullIndex(Part(3).category) == Part(3).id;
             },
         .done = {"result"},
         .report = "GameHistory/InsertAvatarBuy",
         // The parts fit on the disk, and the outfit that they were bought in does not.
         .room = RoomForThePartsAlone},
        OnlineRow({.name = "onlineDensho",
                   .reach = StartAnOnlineGame,
                   .act = UseDensho,
                   .given = [] { return SaveData::Densho.Get() == 0; },
                   .done = {"denshoLight"},
                   .shows = DenshoMarked,
                   .report = "GameHistory/InsertDenshoUseHistory",
                   .retry =
                       [](Player& player, TestServer& server) {
                           UseDensho(player, server);
                           player.WaitUntil([&] { return DenshoMarked(player); });
                       }}),
        OnlineRow({.name = "onlineResult",
                   .reach = StartAnOnlineGame,
                   .act = Nothing,
                   .given = WonOnce,
                   .shows =
                       [](Player& player) {
                           player.Wait(4.5);
                           return player.Sees("ratingPage");
                       },
                   .report = "Online/UpdateOnline2",
                   .begin = OpponentResigns,
                   // The title books it from the server's record.
                   .retry = [](Player& player, TestServer&) { ReopenTitle(player); }}),
        OnlineRow({.name = "onlineDenshoReturn",
                   .reach = UseTheDenshoInAnOnlineGame,
                   .act = Nothing,
                   .given = [] { return SaveData::Densho.Get() == 1 && SaveData::OnlineCountAll.Get() == 1; },
                   .shows = [](Player& player) { return player.Reads(Localization::GetText(511)); },
                   .report = "Online/UpdateOnline2",
                   // The give-back is told to the history once, with the game that keeps it, and not before.
                   .again =
                       [](Player&, TestServer& server) {
                           EXPECT_EQ(server.Forms("GameHistory/InsertDenshoUseHistory").size(), 1);
                       },
                   .begin = OpponentResigns,
                   // The title books the game from the server's record, and gives the densho back with it,
                   // which it reports.
                   .retry = [](Player& player, TestServer&) { ReopenTitle(player); },
                   .alsoReported = {"GameHistory/InsertDenshoUseHistory"}}),
        OnlineRow({.name = "nextOnlineGame",
                   .reach = StartAnOnlineGame,
                   .act = LookForTheNextGame,
                   .given = WonOnce,
                   .shows = [](Player& player) { return player.Scene() != "Title"; },
                   .report = "Online/UpdateOnline2",
                   .begin = OpponentResigns,
                   // Looking again, with room, books the game before.
                   .retry = [](Player& player, TestServer&) { player.Tap("online"); }}),
        {.name = "signIn",
         .options = {.scene = "NormalTikyokuSetup"},
         .reach = ReachTheSignIn,
         .act = [](Player& player, TestServer&) { player.Tap("testAccounts/Aoi"); },
         .given = SocialManager::IsSignIn,
         .report = "Social2/GetUserSocial",
         .dialog = "errorDialog",
         // The sign-in ends on two dialogs, each of which leads to the title.
         .again =
             [](Player& player, TestServer& server) {
                 if (player.Sees("errorDialog")) DismissTheLastError(player);
                 player.WaitForScene("Title");
                 SceneChanger::SceneChangeStart("NormalTikyokuSetup");
                 player.WaitForScene("NormalTikyokuSetup");
                 ReachTheSignIn(player, server);
             },
         // The account remembers the player, who is signed in without being asked again.
         .retry = Nothing,
         // The account's sign-in keeps its own state, and only the store's growth finds no room.
         .room = [] { return static_cast<std::uint64_t>(Stored().size()); },
         .dismiss = DismissTheLastError},
    };
}

class KeptOrSaid : public testing::TestWithParam<std::tuple<Action, const char*>> {};

TEST_P(KeptOrSaid, OnAFullDiskNothingShowsAsDoneAndOnceThereIsRoomItWorksOnce) {
    auto [action, locale] = GetParam();
    TestServer server;
    const auto forget = qScopeGuard([] { Opponent().reset(); });
    if (action.serve) action.serve(server);
    action.options.locale = locale;
    ProblemPlayer player(action.options);
    player.Wait(0.5);
    action.reach(player, server);
    if (action.begin) action.begin(player, server);
    ASSERT_TRUE(Preferences::Flush());
    const std::uint64_t room = action.room ? action.room() : 0;
    const QByteArray before = Stored();
    const qsizetype sounds = player.sounds.count("SE_Item_Get");
    QStringList reported = action.alsoReported;
    if (!action.report.isEmpty()) reported.prepend(action.report);
    QList<qsizetype> reports;
    for (const QString& report : reported) reports.append(server.Forms(report).size());
    {
        const FullDisk full(room);
        action.act(player, server);
        if (action.goesOn) {
            player.Wait(0.5);
        } else {
            player.WaitFor(action.dialog, 30);
        }
        EXPECT_EQ(Stored(), before);
    }
    if (action.goesOn) {
        EXPECT_TRUE(action.goesOn(player));
        EXPECT_FALSE(player.Sees("notStored"));
    } else {
        EXPECT_TRUE(player.TextOf(action.dialog).contains(Localization::GetText("storage.full")))
            << player.TextOf(action.dialog).toStdString();
    }
    if (action.given) {
        EXPECT_FALSE(action.given());
    }
    for (const QString& done : action.done) EXPECT_FALSE(player.Sees(done)) << done.toStdString();
    if (action.shows) {
        EXPECT_FALSE(action.shows(player));
    }
    EXPECT_EQ(player.sounds.count("SE_Item_Get"), sounds);
    player.Wait(0.5);
    for (qsizetype i = 0; i < reported.size(); ++i)
        EXPECT_EQ(server.Forms(reported[i]).size(), reports[i]) << reported[i].toStdString();
    player.Screenshot(QString(action.goesOn ? "fullDisk-" : "notStored-") + action.name);
    if (!action.given) return;

    if (!action.goesOn) action.dismiss ? action.dismiss(player) : player.Tap(action.dialog + "/ok");
    if (action.again) action.again(player, server);
    action.retry ? action.retry(player, server) : action.act(player, server);
    EXPECT_TRUE(TestClock::RunUntil(action.given, 10));
    player.Wait(0.5);
    EXPECT_NE(Stored(), before);
    EXPECT_FALSE(player.Sees(action.goesOn ? "notStored" : action.dialog));
    if (action.goesOn) {
        EXPECT_TRUE(action.goesOn(player));
    }
    for (qsizetype i = 0; i < reported.size(); ++i)
        EXPECT_EQ(server.Forms(reported[i]).size(), reports[i] + 1) << reported[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Every, KeptOrSaid,
                         testing::Combine(testing::ValuesIn(Actions()),
                                          testing::Values("ja_JP", "en_US", "zh_CN")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    QString(std::get<1>(info.param)).left(2).toStdString();
                         });

}  // namespace

namespace {

using BackKeyOverNotStored = LanguageTest;
IN_EVERY_LANGUAGE(BackKeyOverNotStored);

// The back key closes the dialog that says why, as it closes any dialog, before it leaves the screen.
TEST_P(BackKeyOverNotStored, ClosesTheDialogFirst) {
    TestServer server;
    Player player({.locale = GetParam(), .scene = "Setting"});
    {
        const FullDisk full;
        player.Tap("pieces/choice1");
        player.WaitFor("notStored");
    }
    player.PressBack();
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("notStored"));
    EXPECT_EQ(player.Scene(), "Setting");
    player.PressBack();
    player.WaitForScene("Title");
}

}  // namespace

namespace {

using WhatsNewOnAFullDisk = LanguageTest;
IN_EVERY_LANGUAGE(WhatsNewOnAFullDisk);

// Only a mark remembers that the news was read: on a full disk the news shows once in the run, and nothing is
// said at the later openings of the title; the start's notice tells of the disk.
TEST_P(WhatsNewOnAFullDisk, ShowsOnceAndSaysNothingOfItsMark) {
    TestServer server;
    server.Sql().Run(
        "UPDATE general_settings SET int1 = 1, string1 = ?, string2 = '新しい背景を追加しました。', string3 "
        "= "
        "'New backgrounds.', string4 = '新增了背景。' WHERE id = 21",
        {Device::AppVersion()});
    Player player({.locale = GetParam(), .scene = "Setting"});
    UpdateContentsDialog::FirstLogin = false;
    const FullDisk full;
    ReopenTitle(player);
    player.WaitFor("whatsNew", 10);
    EXPECT_FALSE(player.Sees("notStored"));
    player.Tap("whatsNew/close");
    for (int opening = 0; opening < 2; ++opening) {
        ReopenTitle(player);
        player.Wait(1);
        EXPECT_FALSE(player.Sees("whatsNew"));
        EXPECT_FALSE(player.Sees("notStored"));
    }
}

using FreshProfileStart = LanguageTest;
IN_EVERY_LANGUAGE(FreshProfileStart);

// A profile that holds nothing yet starts on a disk without room: the server files no user whose id the
// device could not keep, and the title says once what the device cannot keep.
TEST_P(FreshProfileStart, RegistersNoUserWhoseIdCannotBeKeptAndSaysWhy) {
    TestServer server;
    std::optional<FullDisk> full;
    Player player({.locale = GetParam(), .prepare = [&] {
                       ASSERT_FALSE(QFile::exists(Profile::Folder() + "/preferences.json"));
                       full.emplace();
                       EXPECT_FALSE(Preferences::CouldWrite());
                   }});
    player.WaitForScene("Title");
    player.WaitFor("notStored", 30);
    EXPECT_TRUE(player.TextOf("notStored").contains(Localization::GetText("storage.full")))
        << player.TextOf("notStored").toStdString();
    EXPECT_TRUE(server.Forms("User/Register").isEmpty());
    EXPECT_TRUE(SaveData::GenerateId.Get().isEmpty());
    EXPECT_FALSE(QFile::exists(Profile::Folder() + "/preferences.json"));
    full.reset();
    player.Screenshot("freshProfileStart");
    player.Tap("notStored/ok");
    EXPECT_FALSE(player.Sees("notStored"));
}

}  // namespace
