/*
 * Tests the exchange of coins for diamonds and of diamonds for hints and record slots, together
 * with the counter that shows the balance. Most tests drive the dialogs in one process and compare
 * the saved balances. The tests of a sudden death run their own body a second time in a child
 * process, which buys and is killed, while the parent looks at the server and at the profile that
 * the child left. A purchase costs 25 diamonds there, so 214 become 189.
 */
#include "persistence/storage/save_data.h"
#include "services/shop/diamond_exchange_manager.h"
#include "services/shop/sakin_exchange_manager.h"
#include "tests/support/player.h"
#include "tests/support/victim.h"

namespace {

const Player::Options kStage{.scene = "services/ServicesStage.qml"};

// In the process that is killed: buys slots with 214 diamonds, and dies at the log line `killAt`, or at the
// next write of the store when that is empty.
void BuySlotsUntilKilled(const Victim& victim, const QString& killAt) {
    Player player({.scene = kStage.scene, .profileFolder = victim.profileFolder, .prepare = [] {
                       SaveData::Diamond.Set(214);
                   }});
    // The 214 diamonds must be on disk before the killer is armed. Otherwise the next write could
    // be this one, and the process would die before it had bought anything.
    ASSERT_TRUE(Preferences::Flush());
    const auto killer = killAt.isEmpty() ? Victim::DieAtNextWrite() : Victim::DieAt(killAt);
    player.Find<DiamondExchangeManager>("slotExchange")->Open();
    player.Tap("slotExchange/yes");
    player.Wait(5);
}

}  // namespace

TEST(CoinExchange, TakesWholeFivesAndLeavesTheRest) {
    Player player(kStage);
    auto* exchange = player.Find<SakinExchangeManager>("coinExchange");
    SaveData::Sakin.Set(23);
    exchange->Open();
    // Five coins buy one diamond: of 23 coins 20 are offered for 4 diamonds, and 3 stay behind.
    EXPECT_EQ(player.TextOf("coins") + player.TextOf("diamonds"), "x20x4");
    player.Tap("coinExchange/yes");
    player.Tap("coinExchange/result/ok");
    EXPECT_EQ(SaveData::Sakin.Get(), 3);
    EXPECT_EQ(SaveData::Diamond.Get(), 4);
    EXPECT_EQ(player.sounds.count("SE_Item_Get"), 1);

    SaveData::Sakin.Set(4);
    exchange->Open();
    EXPECT_EQ(player.TextOf("coins") + player.TextOf("diamonds"), "x4x0");
    // Called directly, past the dialog, to show that the exchange itself does nothing with fewer
    // than five coins.
    exchange->Exchange();
    EXPECT_EQ(SaveData::Sakin.Get(), 4);
    EXPECT_EQ(SaveData::Diamond.Get(), 4);
}

TEST(DiamondExchange, ChargesTheServersPriceOnlyForAHintThatStarts) {
    Player player(kStage);
    auto* hint = player.Find<DiamondExchangeManager>("hintExchange");
    std::optional<DiamondUseDetails> outcome;
    // Captured by reference, so that the test can change the outcome between two taps. An empty
    // one means that no hint has started.
    hint->deliver = [&] { return outcome; };
    SaveData::PriceHint.Set(3);
    SaveData::Diamond.Set(3);
    hint->Open();
    EXPECT_EQ(player.TextOf("hintExchange/offer/price"), "x3");
    player.Tap("hintExchange/yes");
    EXPECT_EQ(SaveData::Diamond.Get(), 3);

    outcome.emplace();
    // The dialog is not opened again, so it must have stayed open after the failed attempt.
    player.Tap("hintExchange/yes");
    EXPECT_EQ(SaveData::Diamond.Get(), 0);
    EXPECT_FALSE(player.Sees("hintExchange/offer"));
}

TEST(DiamondExchange, SellsSlotsUpToNinety) {
    Player player(kStage);
    SaveData::KifuExtention.Set(80);
    SaveData::Diamond.Set(60);
    auto* slotExchange = player.Find<DiamondExchangeManager>("slotExchange");
    slotExchange->Open();
    player.Tap("slotExchange/yes");
    player.Tap("slotExchange/result/ok");
    // The first purchase goes from 80 to 90 slots and from 60 to 35 diamonds. 35 would pay for
    // another, so it is the limit and not the balance that stops the second.
    slotExchange->Open();
    player.Tap("slotExchange/yes");
    EXPECT_EQ(SaveData::KifuExtention.Get(), 90);
    EXPECT_EQ(SaveData::Diamond.Get(), 35);
}

// The process dies as soon as the server has taken the spend into its history.
TEST(DiamondExchange, IsStoredBeforeTheServerHearsOfIt) {
    // In the child process this is true and the buying replaces the test. It stands first so that
    // the child does not start a server of its own.
    if (const auto victim = Victim::Current()) return BuySlotsUntilKilled(*victim, "InsertDiamondUse");

    TestServer server;
    const QTemporaryDir folder;
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));
    EXPECT_EQ(server.LastField("GameHistory/InsertDiamondUse", "rest_num"), "189");
    // Opens the folder of the killed process, so the values below are what had reached the disk.
    const TestProfile nextRun(Victim::ProfileIn(folder));
    EXPECT_EQ(SaveData::Diamond.Get(), 189);
    // Checked along with the balance, so that diamonds stored as spent without their slots would
    // be noticed.
    EXPECT_EQ(SaveData::UserKifuMax(), 20);
}

// Where the process dies: once the spend is stored, or once the server has filed its report and before its
// reply is read. Either way the next start leaves the server with the report, filed once.
class SpendReport : public testing::TestWithParam<const char*> {};

TEST_P(SpendReport, ReachesTheServerOnceAfterAKill) {
    const QString killAt = GetParam();
    if (const auto victim = Victim::Current()) return BuySlotsUntilKilled(*victim, killAt);

    TestServer server;
    const QTemporaryDir folder;
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));
    const auto filed = [&] {
        return server.Sql()
            .Value("SELECT count(*) FROM reports WHERE action = 'GameHistory/InsertDiamondUse'")
            .toInt();
    };
    // Death at the write comes before the server is told, which leaves no report. Death at the log
    // line comes after it has filed one.
    EXPECT_EQ(filed(), killAt.isEmpty() ? 0 : 1);
    Player nextRun({.profileFolder = Victim::ProfileIn(folder)});
    // The unsent list is empty again once the new run has delivered what was left.
    nextRun.WaitUntil([] { return SaveData::DiamondUseUnsent.Get() == "[]"; });
    // In the second case the same report is sent again, and it must not add a row.
    EXPECT_EQ(filed(), 1);
    EXPECT_EQ(server.LastField("GameHistory/InsertDiamondUse", "rest_num"), "189");
    EXPECT_EQ(SaveData::UserKifuMax(), 20);
}

INSTANTIATE_TEST_SUITE_P(KilledAt, SpendReport, testing::Values("", "InsertDiamondUse"));

TEST(CurrencyCounter, CountsTowardsTheBalanceUnlessItWasHidden) {
    Player player(kStage);
    const auto countTo = [&](int balance) {
        SaveData::Diamond.Set(balance);
        QStringList shown;
        do {
            // Samples the text after each step of the clock. The limit of 100 samples ends the
            // loop if the counter never arrives.
            TestClock::RunFrames();
            shown.append(player.TextOf("counter/balance"));
        } while (shown.last() != QString::number(balance) && shown.size() < 100);
        return shown.join(' ');
    };
    // The steps shrink as the balance comes near, from 11 down to 1, and the count ends on the
    // balance without passing it. It works downwards in the same way.
    EXPECT_EQ(countTo(100), "11 20 29 37 45 51 57 62 67 71 75 78 82 84 87 89 91 93 95 96 97 99 100");
    EXPECT_EQ(countTo(95), "98 97 95");

    player.Find<SceneObject>("counter")->SetActive(false);
    SaveData::Diamond.Set(700);
    player.Find<SceneObject>("counter")->SetActive(true);
    // No frame has run since the counter was shown again, so it must jump to 700 at once.
    EXPECT_EQ(player.TextOf("counter/balance"), "700");
}

using ExchangeLook = LanguageTest;
IN_EVERY_LANGUAGE(ExchangeLook);

TEST_P(ExchangeLook, EveryDialogFits) {
    Player player({.locale = GetParam(), .scene = kStage.scene});
    // 23 coins and 120 diamonds give each dialog an offer to show.
    SaveData::Sakin.Set(23);
    SaveData::Diamond.Set(120);
    for (const QString name : {"hintExchange", "answerExchange", "slotExchange", "coinExchange"}) {
        // The four objects are of two classes, so Open is called by its name through the
        // meta-object.
        QMetaObject::invokeMethod(player.Find(name), "Open");
        player.Screenshot(name);
        player.Tap(name + "/no");
        player.Wait(1);
    }
}
