/*
 * Walks in each language from the lobby through a two-person game, its review and a resumed game,
 * taking a picture at each stage. Most steps have no other check: a tap on a missing control or a
 * scene that does not open is what breaks the walk. The order matters, since each screen is
 * reached from the one before.
 */
#include "persistence/storage/save_data.h"
#include "platform/camera.h"
#include "tests/support/board_player.h"

using GameLook = LanguageTest;

TEST_P(GameLook, FromTheLobbyThroughAGameToItsReview) {
    BoardPlayer player({.locale = GetParam(), .scene = "NormalTikyokuSetup", .prepare = [] {
                            SaveData::KomaLanguageKey.Set(QLocale().language() == QLocale::English);
                        }});
    player.Choose("level", 8);
    // Level and handicap are set for the picture only and return to 0 before the start.
    player.Choose("handicap", 5);
    player.Screenshot();
    player.Tap("onlineTab");
    player.Screenshot("online");
    player.Tap("computerTab");
    player.Choose("handicap", 0);
    player.Choose("level", 0);
    player.Tap("start");
    player.WaitForScene("NormalGame");
    player.Screenshot("start");
    const auto onCanvas = [&](const QString& name) {
        // Both items are mapped to the same canvas, because rectangles in their own coordinates
        // could not be compared.
        const QQuickItem* item = player.Find(name);
        return item->mapRectToItem(Camera::Main(), item->boundingRect());
    };
    EXPECT_FALSE(onCanvas("hintAppeal").intersects(onCanvas("turn")))
        << "the note must leave the move count seen";

    player.Tap("hintAppeal");
    // Opens the diagonal between the bishops and leaves Black to move, so that the capture on 22
    // raises the promotion question.
    player.Play("7776FU3334FU2726FU8384FU2625FU8485FU2524FU2324FU2824HI8586FU8786FU8286HI2434HI8676HI");
    player.WaitForTurn();
    player.TapSquare("88");
    player.Screenshot("selected");
    player.TapSquare("22");
    player.Screenshot("promotion");
    player.Tap("promotion/yes");
    // White recaptures and Black drops the bishop with check.
    player.Play("3122GI0033KA");
    player.WaitForTurn();
    player.Tap("hint");
    player.Screenshot("hintDialog");
    player.Tap("hintExchange/no");
    player.Tap("settings");
    player.Screenshot("settings");
    player.Tap("boardSettings/close");
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.Wait(1);
    player.Screenshot("won");
    // The first picture shows the win itself, the later one the result sheet.
    player.Wait(4);
    player.Screenshot("result");
    player.Tap("result/save");
    player.Screenshot("save");
    player.Tap("saveDialog/cancel");

    player.Tap("result/review");
    player.WaitForScene("KansouGame");
    player.Tap("last");
    player.Screenshot();
    // Steps back from the final position, so the game resumes one move before its end.
    player.Tap("previous");
    player.Tap("showGraph");
    player.Screenshot("graph");
    player.Tap("graph/close");
    player.Tap("resume");
    player.Screenshot("resume");
    player.Tap("resumeDialog/yes");
    player.Wait(2);
    player.Screenshot("playing");
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.Wait(4);
    player.Screenshot("result");
}

IN_EVERY_LANGUAGE(GameLook);
