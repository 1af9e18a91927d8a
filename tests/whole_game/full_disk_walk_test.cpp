// The whole game walked by taps from the title, on a disk that has filled and on one with room: every enabled
// button of every screen and dialog that taps reach, to three taps from the title, with the back key and each
// dialog's own buttons. Nothing traps the player, nothing shows as done that was not kept, and each fault is
// said once.

#include <QQuickWindow>

#include "app/l10n/localization.h"
#include "app/shell/kept.h"
#include "app/shell/main_manager.h"
#include "app/shell/scene_changer.h"
#include "app/ui/dialog_open_close.h"
#include "game/board/panel_node.h"
#include "kifu/store/saved_games.h"
#include "kifu/store/taikyoku_log.h"
#include "persistence/storage/save_data.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/views/input_field_view.h"
#include "services/prompts/rate_dialog.h"
#include "tests/support/test_server.h"
#include "tests/whole_game/monkey.h"

namespace {

constexpr QSize kWindow{270, 480};
// The title with no dialog over it.
const QString kTitle = "Title|";
constexpr int kDepth = 3;
constexpr int kMostActions = 3000;
// Waits after a tap: longer than a dialog takes to open or close (a third of a second).
constexpr double kAfterTap = 0.35;

// What shows an action as done or a success.
const QStringList kDone{"bought",      "restored",     "backupDone", "saved",       "wearNow",
                        "eventReward", "fortunePrize", "likeDialog", "dailyResult", "coinExchange/result"};
// Of a dialog's or a screen's buttons, those that lead out, in the order in which they are tried.
const QStringList kWaysOut{"ok",    "close", "no",      "cancel", "later", "skip",  "back",
                           "leave", "title", "toTitle", "never",  "next",  "resign"};

// The names of `item` and of those around it that have one, from the outside in.
QString NameOf(const QQuickItem* item) {
    QStringList names;
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty()) names.prepend(at->objectName());
    }
    if (item->objectName().isEmpty()) {
        // A type that QML made is numbered by the order of its loading.
        const QString type = QString(item->metaObject()->className()).section("_QML", 0, 0);
        names.append(type + ":" + item->property("text").toString());
    }
    return names.join('/');
}

bool OnTheBoard(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (qobject_cast<const PanelNode*>(item)) return true;
    }
    return false;
}

bool Within(const QQuickItem* item, const QQuickItem* dialog) {
    for (; item; item = item->parentItem()) {
        if (item == dialog) return true;
    }
    return false;
}

void CollectDialogs(QQuickItem* item, QList<QQuickItem*>& dialogs) {
    if (!item->isVisible()) return;
    if (qobject_cast<DialogOpenClose*>(item) || qobject_cast<NotStoredDialog*>(item)) dialogs << item;
    for (QQuickItem* child : item->childItems()) CollectDialogs(child, dialogs);
}

// The profile of a player who has played: games, a saved one, cleared stages, a name, and the title's review
// prompt due at this start.
void HasPlayed() {
    SaveData::UserName.Set("松風");
    SaveData::StageClear.Set(3);
    SaveData::RandomBestScore.Set(4);
    SaveData::TitleAppRateCount.Set(2);
    SaveData::Sakin.Set(30);
    SaveData::Diamond.Set(12);
    TaikyokuLog::SetKyokumenLogData({DateTime(2026, 4, 1), 3, 0, 0});
    TaikyokuLog::SetKyokumenLogData({DateTime(2026, 4, 2), 5, 0, 1});
    if (SavedGames::KifuSave({.kifu = "7776FU3334FU", .level = 3, .count = 2}, "矢倉") !=
        SavedGames::Saving::Saved)
        ADD_FAILURE() << "the saved game could not be made";
}

struct Start {
    const char* name;
    bool played;
};

class Walk {
public:
    Walk(Player& player, bool full) : player(player), full(full) {
        player.Game().Window().resize(kWindow);
        TestClock::RunFrames();
    }

    void Run() {
        ToTheTitle();
        // Each entry: the state that a tap left, and that tap.
        QList<std::pair<QString, QString>> path;
        for (int action = 0; action < kMostActions && !testing::Test::HasFailure(); ++action) {
            const QString state = State();
            QQuickItem* next = path.size() < kDepth ? Untried(state) : nullptr;
            if (next) {
                const QString name = NameOf(next);
                tried << state + "#" + name;
                Tap(next);
                const QString now = State();
                if (now == state) continue;
                // A tap that leads back shortens the way from the title; the taps that it cuts off are tried
                // again, for what lies beyond them that the walk has not seen yet.
                const auto back =
                    now == kTitle
                        ? path.begin()
                        : std::ranges::find_if(path, [&](const auto& step) { return step.first == now; });
                if (back == path.end()) {
                    path.append({state, name});
                    continue;
                }
                for (auto step = back; step != path.end(); ++step)
                    tried.remove(step->first + "#" + step->second);
                path.erase(back, path.end());
                continue;
            }
            if (path.isEmpty()) {
                // Where a way back was lost, the walk goes on from the title.
                if (state == kTitle) return;
                ToTheTitle();
                continue;
            }
            const auto [before, tap] = path.takeLast();
            if (!BackTo(before, path)) path.clear();
        }
        if (!testing::Test::HasFailure())
            ADD_FAILURE() << "the walk did not end in " << kMostActions << " actions";
    }

    // How many taps the walk made, and on which screens.
    int taps = 0;
    QSet<QString> scenes;

private:
    QList<QQuickItem*> Targets() {
        QList<QQuickItem*> targets = TappableTargets(QRectF({}, kWindow));
        targets.removeIf([](QQuickItem* item) {
            const QString name = NameOf(item);
            return OnTheBoard(item) || qobject_cast<InputFieldView*>(item) || name.endsWith("Back Filter") ||
                   name.endsWith("quitDialog/yes");
        });
        return targets;
    }

    QList<QQuickItem*> Dialogs() {
        QList<QQuickItem*> dialogs;
        CollectDialogs(Camera::Main(), dialogs);
        return dialogs;
    }

    // The scene and the dialogs on it.
    QString State() {
        QStringList dialogs;
        for (const QQuickItem* dialog : Dialogs()) dialogs << NameOf(dialog);
        dialogs.sort();
        return player.Scene() + "|" + dialogs.join(',');
    }

    QQuickItem* Untried(const QString& state) {
        for (QQuickItem* target : Targets()) {
            if (!tried.contains(state + "#" + NameOf(target))) return target;
        }
        return nullptr;
    }

    void Settle(const QString& sceneBefore) {
        player.Wait(kAfterTap);
        // A screen that waits for the server covers itself until the answer.
        player.WaitUntil(
            [] {
                const auto* loading =
                    MainManager::Instance ? MainManager::Instance->loadingObject.get() : nullptr;
                return !SceneChanger::IsChanging() && !(loading && loading->IsActive());
            },
            70);
        // A new screen fades in, and takes taps once it is up.
        if (player.Scene() != sceneBefore) {
            player.Wait(0.4);
            for (int wait = 0; wait < 20 && Targets().isEmpty(); ++wait) player.Wait(0.1);
        }
        scenes << player.Scene();
    }

    // Taps, and checks what the tap has led to.
    void Tap(QQuickItem* target) {
        const QString name = NameOf(target);
        const QString scene = player.Scene();
        QList<QQuickItem*> dialogsBefore = Dialogs();
        for (QQuickItem* dialog : dialogsBefore) {
            if (Within(target, dialog)) triedIn[NameOf(dialog)] << name;
        }
        const qsizetype saidBefore = said.size();
        ++taps;
        Log::Info("The walk taps " + name + " in " + State());
        player.TapAt(target->mapToItem(Camera::Main(), target->boundingRect().center()));
        Settle(scene);
        Check(name, saidBefore);
    }

    void PressBack() {
        const QString scene = player.Scene();
        const qsizetype saidBefore = said.size();
        player.PressBack();
        Settle(scene);
        Check("the back key", saidBefore);
    }

    void Check(const QString& after, qsizetype saidBefore) {
        const std::string where = " after " + after.toStdString() + " in " + State().toStdString();
        for (const QString& done : kDone)
            EXPECT_FALSE(full && player.Sees(done)) << done.toStdString() << where;
        QList<QQuickItem*> notStored;
        QList<QQuickItem*> dialogs = Dialogs();
        for (QQuickItem* dialog : dialogs) {
            if (qobject_cast<NotStoredDialog*>(dialog)) notStored << dialog;
        }
        EXPECT_LE(notStored.size(), 1) << "said twice at once" << where;
        if (!full) {
            EXPECT_TRUE(notStored.isEmpty()) << "not stored" << where;
        }
        for (QQuickItem* dialog : notStored) {
            const QString text = player.TextOf("notStored");
            if (!shownNotStored.contains(dialog)) {
                shownNotStored << dialog;
                said << text;
            }
        }
        // A question whose answer could not be kept is not asked with a fault of its own.
        EXPECT_LE(said.size() - saidBefore, 1) << where;
        EXPECT_LE(said.count(Kept::NotStoredText("storage.atStart")), 1)
            << "the start's notice again" << where;

        // A dialog that stays after each of its buttons was tried in this showing traps the player.
        QSet<QString> shown;
        for (QQuickItem* dialog : dialogs) {
            const QString name = NameOf(dialog);
            shown << name;
            QStringList buttons;
            for (QQuickItem* target : Targets()) {
                if (Within(target, dialog)) buttons << NameOf(target);
            }
            const QSet<QString>& tapped = triedIn[name];
            if (!buttons.isEmpty() &&
                std::ranges::all_of(buttons, [&](const QString& button) { return tapped.contains(button); }))
                ADD_FAILURE() << name.toStdString() << " stays once each of its buttons was tried" << where;
        }
        for (auto it = triedIn.begin(); it != triedIn.end();) {
            it = shown.contains(it.key()) ? std::next(it) : triedIn.erase(it);
        }
    }

    // What a tap may change: the state and what can be tapped.
    QString Signature() {
        QStringList names;
        for (const QQuickItem* target : Targets()) names << NameOf(target);
        return State() + "#" + names.join(',');
    }

    // Leads out of the screen or the dialog on top, by the back key or one of their own buttons: to another
    // screen, with fewer dialogs, or at least a step on the way there (a game resigned). False when nothing
    // does.
    bool LeadOut() {
        const QString scene = player.Scene();
        const qsizetype dialogs = Dialogs().size();
        const QString before = Signature();
        const auto progressed = [&] { return player.Scene() != scene || Dialogs().size() < dialogs; };
        // A question that the back key or a tap opened instead is closed again.
        const auto closeWhatOpened = [&] {
            if (player.Scene() == scene && Dialogs().size() > dialogs) PressBack();
        };
        PressBack();
        if (progressed()) return true;
        closeWhatOpened();
        const auto named = [this](const QString& name) -> QQuickItem* {
            const auto targets = Targets();
            const auto target = std::ranges::find_if(
                targets, [&](const QQuickItem* item) { return NameOf(item).section('/', -1) == name; });
            return target == targets.end() ? nullptr : *target;
        };
        for (const QString& way : kWaysOut) {
            if (!named(way)) continue;
            Tap(named(way));
            if (progressed()) return true;
            // The question that leaving asks is answered: first by leaving alone, then as it asks.
            for (const char* answer : {"no", "yes"}) {
                if (Dialogs().size() <= dialogs && named(way)) Tap(named(way));
                if (Dialogs().size() <= dialogs || !named(answer)) continue;
                Tap(named(answer));
                if (progressed()) return true;
            }
            closeWhatOpened();
            if (Signature() != before) return true;
        }
        return progressed();
    }

    void ToTheTitle() {
        for (int attempt = 0; attempt < 24 && !testing::Test::HasFailure(); ++attempt) {
            if (State() == kTitle) return;
            if (!LeadOut()) {
                ADD_FAILURE() << "no tap and not the back key leads out of " << State().toStdString();
                return;
            }
        }
        if (State() != kTitle)
            ADD_FAILURE() << "the title is not reached again from " << State().toStdString();
    }

    // Back to `state`, which `path` leads to from the title: by the back key, or again from the title.
    bool BackTo(const QString& state, const QList<std::pair<QString, QString>>& path) {
        if (State() == state) return true;
        if (State() != kTitle) {
            if (!LeadOut()) {
                ADD_FAILURE() << "no tap and not the back key leads out of " << State().toStdString();
                return false;
            }
            if (State() == state) return true;
        }
        ToTheTitle();
        for (const auto& [before, name] : path) {
            if (State() != before) return false;
            const auto targets = Targets();
            const auto target =
                std::ranges::find_if(targets, [&](QQuickItem* item) { return NameOf(item) == name; });
            if (target == targets.end()) return false;
            Tap(*target);
        }
        return State() == state;
    }

    Player& player;
    const bool full;
    // Each state's buttons that have been tapped.
    QSet<QString> tried;
    // For each dialog on screen, the buttons tapped in it since it opened.
    QHash<QString, QSet<QString>> triedIn;
    QList<QPointer<QQuickItem>> shownNotStored;
    QStringList said;
};

class Walks : public testing::TestWithParam<std::tuple<Start, const char*>> {
protected:
    void WalkTheGame(bool full) {
        const auto [profile, locale] = GetParam();
        TestServer server;
        std::optional<FullDisk> disk;
        Player player({.locale = locale,
                       .prepare =
                           [&, played = profile.played] {
                               if (played) {
                                   HasPlayed();
                                   RateDialogTitle::TitleRateShownFlg = false;
                               }
                               if (!Preferences::Flush()) ADD_FAILURE() << "the profile could not be written";
                               if (full) disk.emplace();
                               Preferences::Open(Profile::Folder() + "/preferences.json");
                           },
                       .firstRun = !profile.played});
        player.WaitForScene("Title");
        player.Wait(1.5);
        Walk walk(player, full);
        walk.Run();
        RecordProperty("taps", walk.taps);
        EXPECT_GT(walk.scenes.size(), 8) << walk.scenes.values().join(' ').toStdString();
        if (!full) {
            EXPECT_TRUE(player.log.errors.isEmpty()) << player.log.errors.join('\n').toStdString();
        }
    }
};

TEST_P(Walks, FullDiskWalk) { WalkTheGame(true); }
TEST_P(Walks, WalkWithRoom) { WalkTheGame(false); }

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

INSTANTIATE_TEST_SUITE_P(Every, Walks,
                         testing::Combine(testing::Values(Start{"fresh", false}, Start{"played", true}),
                                          testing::Values("ja_JP", "en_US", "zh_CN")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    QString(std::get<1>(info.param)).left(2).toStdString();
                         });

}  // namespace
