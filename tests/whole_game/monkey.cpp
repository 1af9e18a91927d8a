/*
 * Drives the game with random input and checks its state after each action. Play repeats an
 * action, a few frames and the checks until the count is reached or the test has failed. Taps go
 * to targets found by walking the item tree from Camera::Main(), front to back, so that covered
 * buttons are left out. TapSomething and CheckWayOut share lastTapTime, which shows up a screen
 * with nothing to tap. The choices come from one seeded generator, so an added or reordered draw
 * changes the whole run of a seed.
 */
#include "tests/whole_game/monkey.h"

#include <QQuickWindow>

#include "game/board/panel_node.h"
#include "persistence/storage/save_data.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/views/button_view.h"
#include "platform/views/input_field_view.h"

namespace {

constexpr QSize kSmallWindow{270, 480};
constexpr int kMostActionsInOneScene = 5000;
// Longer than the loading overlays stay up.
constexpr double kLongestWait = 70;

const QStringList kTypings{"松風", "abcd1234", "", "a,b#<b>'\"", "9999999999999", "😀😀😀😀😀😀😀😀😀😀😀"};

// Collects, from the top down, the buttons and fields whose centres are in `view` and under nothing that
// takes taps.
void CollectTargets(QQuickItem* item, QRectF view, QList<QRectF>& covers, QList<QQuickItem*>& targets) {
    if (!item->isVisible() || !item->isEnabled()) return;
    const auto* button = qobject_cast<ButtonView*>(item);
    const bool isTarget = (button && button->Interactable()) || qobject_cast<InputFieldView*>(item);
    const bool takesTaps = qobject_cast<SceneObject*>(item) && item->acceptedMouseButtons();
    const QRectF area =
        isTarget || takesTaps || item->clip() ? item->mapRectToScene(item->boundingRect()) : QRectF();
    // `view` is a copy, so the clip narrows it for this item and its descendants but not for its
    // siblings.
    if (item->clip()) view &= area;
    const auto coversIt = [&](const QRectF& cover) { return cover.contains(area.center()); };
    // The centre decides because that is where the tap lands: a half-covered button stays a target
    // while its centre is free.
    if (isTarget && view.contains(area.center()) && std::ranges::none_of(covers, coversIt)) targets << item;

    QList<QQuickItem*> children = item->childItems();
    // Of children with equal z the later one is drawn on top. The stable sort keeps their order,
    // and the reversed walk meets that one first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) CollectTargets(child, view, covers, targets);
    // Added after the children, so that an item covers what lies behind it and not its own
    // contents.
    if (takesTaps) covers << (area & view);
}

PanelNode* SquareOf(QQuickItem* item) {
    while (item && !qobject_cast<PanelNode*>(item)) item = item->parentItem();
    return static_cast<PanelNode*>(item);
}

}  // namespace

QList<QQuickItem*> TappableTargets(QRectF view) {
    QList<QRectF> covers;
    QList<QQuickItem*> targets;
    CollectTargets(Camera::Main(), view, covers, targets);
    return targets;
}

Monkey::Monkey(Player& player, TestServer& server, unsigned seed)
    : player(player), server(server), random(seed) {
    player.Game().Window().resize(kSmallWindow);
    TestClock::RunFrames();
    lastTapTime = Clock::Time();
}

void Monkey::Play(int actions) {
    for (int action = 0; action < actions && !testing::Test::HasFailure(); ++action) {
        Act();
        TestClock::RunFrames(1 + Below(12));
        for (const auto* balance : {&SaveData::Diamond, &SaveData::Sakin, &SaveData::Densho}) {
            EXPECT_GE(balance->Get(), 0) << balance->key.toStdString();
        }
        CheckWayOut();
        player.log.lines.clear();
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "at action " << action << " in " << scene.toStdString();
            player.Screenshot("monkey");
        }
    }
}

void Monkey::Act() {
    const auto anywhere = [this] { return QPointF(10 + Below(1060), 10 + Below(1900)); };
    const int dice = Below(200);
    if (dice < 168) return TapSomething();
    if (dice < 176) return player.PressBack();
    if (dice < 186) return TestClock::RunFrames(Below(120));
    if (dice < 194) return player.Drag(anywhere(), anywhere(), 0.1);
    if (dice < 197) {
        player.Game().SetPaused(true);
        return player.Game().SetPaused(false);
    }
    // A running server stops on 197 alone, a stopped one starts on 198 or 199, so over a long run
    // it is down about a third of the time.
    if (serverIsUp == (dice == 197)) {
        serverIsUp ? server.Stop() : server.Start();
        serverIsUp = !serverIsUp;
    }
}

void Monkey::TapSomething() {
    player.Wait(0);
    QList<QQuickItem*> targets = TappableTargets(QRectF({}, kSmallWindow));
    if (player.Sees("quitDialog")) targets.removeOne(player.Find("quitDialog/yes"));
    // lastTapTime is left as it was, so a screen that stays empty fails once kLongestWait has
    // passed.
    if (targets.isEmpty()) return TestClock::RunSeconds(1);
    lastTapTime = Clock::Time();

    // Finishing a move that has been begun makes games go on.
    QList<QQuickItem*> destinations = targets;
    destinations.removeIf([](QQuickItem* item) { return !SquareOf(item) || !SquareOf(item)->goAble; });
    const QList<QQuickItem*>& choices = destinations.isEmpty() || Below(5) == 0 ? targets : destinations;
    QQuickItem* target = choices[Below(choices.size())];
    // The tap may destroy the field; the QPointer is then null and nothing is typed.
    const QPointer field = qobject_cast<InputFieldView*>(target);
    player.TapAt(target->mapToItem(Camera::Main(), target->boundingRect().center()));
    if (field && field->Interactable()) field->Edit(kTypings[Below(kTypings.size())]);
}

void Monkey::CheckWayOut() {
    // The exchange stores the current scene and yields the previous one. `scene` starts out empty,
    // so the opening scene counts as a visit too.
    if (std::exchange(scene, player.Scene()) != player.Scene()) {
        ++visits[scene];
        actionsInScene = 0;
    }
    EXPECT_LT(++actionsInScene, kMostActionsInOneScene) << "there seems to be no way out";
    EXPECT_LT(Clock::Time() - lastTapTime, kLongestWait) << "there is nothing to tap";
}
