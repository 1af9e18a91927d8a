/*
 * Buys Gold from the title with the desktop test store, and follows the purchase through the
 * server's reply to the stored balance and the closing of the transaction. A transaction stays
 * open until its credit is stored, and showing the shop again sends an open receipt once more. The
 * server answers the owner's repeated receipt with the same volume, so the device must add it only
 * once. The tests break this path at different points by holding replies, refusing requests,
 * killing the process or filling the disk, and then expect the balance to come out right. Spending
 * is tested through the exchange for answers.
 */
#include "app/l10n/localization.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/commerce_api.h"
#include "persistence/wire/wire_codec.h"
#include "platform/scenes.h"
#include "platform/sdk/desktop_store.h"
#include "platform/sdk/test_receipt.h"
#include "services/shop/diamond_exchange_manager.h"
#include "services/shop/purchase_shop_manager.h"
#include "tests/support/full_disk.h"
#include "tests/support/player.h"
#include "tests/support/test_server.h"
#include "tests/support/victim.h"

using namespace BM4::Purchase;

namespace {

constexpr char kApply[] = "PurchaseBM4/ApplyPurchaseProduct";
constexpr char kCatalogue[] = "PurchaseBM4/GetProductList";

// The saved id must be that of the user whom ServerWithBuyer adds, because the server answers an
// order from an unknown user with an error text. A test that spans two processes passes the
// profile folder, so that the second finds what the first stored.
Player::Options AtTheTitle(const QString& profileFolder = {}, const QString& locale = "ja_JP") {
    return {.locale = locale, .scene = "Title", .profileFolder = profileFolder, .prepare = [] {
                SaveData::GenerateId.Set("buyer");
            }};
}

void OpenShop(Player& player) {
    player.Tap("diamondCounter");
    player.WaitFor("shop/offers");
}

// Stops at the store's own dialog, which leaves the caller to buy, cancel or hold the reply.
void Choose300(Player& player) {
    OpenShop(player);
    player.Tap("product3");
    player.WaitFor("testStore");
}

// The balance alone does not prove that a purchase is over: a transaction still open would be sent
// again at the next showing. The wait lets replies on their way be handled before anything is
// checked.
void ExpectSettled(Player& player, int diamonds) {
    player.Wait(1);
    EXPECT_EQ(SaveData::Diamond.Get(), diamonds);
    EXPECT_TRUE(DesktopStore::OpenTransactions().isEmpty());
    EXPECT_FALSE(player.Sees("loading"));
    EXPECT_FALSE(player.log.Holds("test-store|"));
}

struct ServerWithBuyer : TestServer {
    ServerWithBuyer() { AddUser("buyer"); }
};

class Shop : public testing::Test {
protected:
    // Returns with the purchase made and applied on the server, and its reply on the way.
    void BuyWithReplyHeld() {
        Choose300(player);
        TapWithTheReplyHeld(player, server, kApply, "testStore/buy");
    }

    // The server is declared before the player, so it is running when the player starts and is
    // destroyed after it.
    ServerWithBuyer server;
    Player player{AtTheTitle()};
};

}  // namespace

TEST_F(Shop, APurchaseCreditsItsVolumeOnceAndIsReported) {
    Choose300(player);
    player.Tap("testStore/buy");
    player.Tap("shop/success/ok");
    player.Wait(1);
    player.Tap("shop/close");
    // A second showing looks for open transactions again; the balance must stay at 300 and not
    // become 600.
    OpenShop(player);
    ExpectSettled(player, 300);
    EXPECT_EQ(player.TextOf("diamondCounter/balance"), "300");
    EXPECT_EQ(player.sounds.count("SE_Item_Get"), 1);
    EXPECT_EQ(server.LastField("Analytics/Collect", "pr3pr"), "800");
}

TEST_F(Shop, ALostReplyIsMadeGoodAtTheNextShowing) {
    BuyWithReplyHeld();
    // The server has applied the purchase already, but the device sees only a failure. It
    // therefore credits nothing and keeps the transaction, whose receipt the next showing sends
    // again.
    server.Release(500);
    player.Tap("shop/close");
    EXPECT_EQ(SaveData::Diamond.Get(), 0);
    OpenShop(player);
    ExpectSettled(player, 300);
}

TEST_F(Shop, ALateReplyAndTheResentReceiptCreditOnce) {
    BuyWithReplyHeld();
    // This outlasts the wait for the reply: the loading display goes and the product can be tapped
    // again while the first reply is still held.
    player.Wait(61);
    EXPECT_FALSE(player.Sees("loading"));
    player.Tap("product3");
    TestClock::RunFrames(3);
    // No second purchase is confirmed in the store, so the second request carries the receipt that
    // is still open. Both replies must be held before the release; each grants 300, and crediting
    // both would give 600.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() == 2; }));
    server.Release();
    ExpectSettled(player, 300);
}

TEST_F(Shop, AReplyAfterTheSceneHasGoneStillCredits) {
    BuyWithReplyHeld();
    // The shop goes with its scene while the reply is outstanding, so the credit must not depend
    // on the panel being there.
    Scenes::Instance().Load("Setting");
    player.WaitForScene("Setting");
    server.Release();
    ExpectSettled(player, 300);
}

TEST_F(Shop, NoFailureEndsAPaidTransactionOfAProductThatIsNoLongerListed) {
    server.Refuse(kApply);
    Choose300(player);
    player.Tap("testStore/buy");
    player.Wait(1);
    // Rebuilds the paid product from the open transaction and the receipt that the server was
    // sent, then reports a failure for it directly. The transaction must survive this, or the
    // buyer would have paid for nothing.
    StoreProduct paid;
    paid.definition = {"gold_300"};
    paid.transactionId = DesktopStore::OpenTransactions()["gold_300"].toString();
    paid.receipt = server.LastField(kApply, "receipt");
    player.Find<PurchaseShopManager>("shop")->OnPurchaseFailed(paid, PurchaseFailureReason::Unknown);

    server.Restore(kApply);
    // With an empty catalogue no listed product matches the open transaction, and it must be
    // credited all the same.
    server.AnswerWith(kCatalogue, Wire::Pack(Json::ProductInfoesJson()));
    Scenes::Instance().Load("Title");
    player.Wait(1);
    OpenShop(player);
    ExpectSettled(player, 300);
}

TEST_F(Shop, CancellingOrARefusedReceiptGivesNothing) {
    Choose300(player);
    player.Tap("testStore/cancel");
    player.Tap("shop/failure/ok");
    // The reply names a volume of 300 but leaves both result flags unset. The flags decide:
    // nothing is credited, and the transaction is closed.
    server.AnswerWith(kApply, Wire::Pack(Json::ApplyPurchaseProductStatusJson{.volume = 300}));
    player.Tap("product3");
    player.Tap("testStore/buy");
    ExpectSettled(player, 0);
    EXPECT_FALSE(player.Sees("shop/success"));

    // An accepted receipt that grants fewer than none says so, adds nothing and still closes.
    server.AnswerWith(kApply,
                      Wire::Pack(Json::ApplyPurchaseProductStatusJson{
                          .volume = -300, .IsVerifyReceiptResult = true, .IsProcessPurchaseResult = true}));
    player.Tap("product3");
    player.Tap("testStore/buy");
    ExpectSettled(player, 0);
    EXPECT_TRUE(player.Sees("shop/notAdded") && !player.Sees("shop/success"));
}

TEST_F(Shop, OnlyConsumablesThatTheStoreSellsGetAButton) {
    // Each update rules out one product in its own way: an id that the store does not sell, then
    // two other product types. Buttons are numbered over the products that remain, so the offer of
    // 700 is product1 and there is no product2.
    server.Sql().Run("UPDATE products SET product_id = 'unsold' WHERE id = 1");
    server.Sql().Run("UPDATE products SET product_type = 1 WHERE id = 2");
    server.Sql().Run("UPDATE products SET product_type = -1 WHERE id = 3");
    OpenShop(player);
    EXPECT_EQ(player.TextOf("product1/amount"), "x700");
    EXPECT_FALSE(player.Sees("product2"));
}

TEST_F(Shop, SaysSoAndCanBeLeftWithoutACatalogueOrAStore) {
    server.Refuse(kCatalogue);
    player.Tap("diamondCounter");
    player.Tap("shop/unavailable/ok");
    EXPECT_FALSE(player.Sees("shop") || player.Sees("loading"));

    server.Restore(kCatalogue);
    TestProfile::WriteSettings("DesktopServices", {{"storeAvailable", false}});
    player.Tap("diamondCounter");
    player.Tap("shop/unavailable/ok");
    // Opening another panel shows that the title takes taps again once the message is closed.
    player.Tap("coinCounter");
    EXPECT_TRUE(player.Sees("coinExchange/offer"));
}

// The parameter is the log line at which the buying process is killed: before the credit is stored, or after.
class KilledShop : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(At, KilledShop,
                         testing::Values("ApplyPurchaseProduct: 成功", "ConfirmPendingPurchase"),
                         [](const auto& test) {
                             return test.index == 0 ? "BeforeTheFlush" : "AfterTheFlush";
                         });

TEST_P(KilledShop, TheNextRunEndsWithExactlyWhatWasBought) {
    // This body runs in two processes. The victim takes this branch, buys and dies at the given
    // log line; the parent skips it, waits for that death and then starts a player on the same
    // profile.
    if (const auto victim = Victim::Current()) {
        Player player(AtTheTitle(victim->profileFolder));
        const auto killer = Victim::DieAt(GetParam());
        Choose300(player);
        player.Tap("testStore/buy");
        return player.Wait(1);
    }

    ServerWithBuyer server;
    const QTemporaryDir folder;
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));

    Player player(AtTheTitle(Victim::ProfileIn(folder)));
    // Killed before the flush, the profile holds 0 and the next showing adds 300. Killed at the
    // confirmation, it holds 300 already and the showing only closes the transaction. One
    // transaction is open in both cases, because it is confirmed after the credit is stored.
    const bool credited = QString(GetParam()).startsWith("Confirm");
    EXPECT_EQ(SaveData::Diamond.Get(), credited ? 300 : 0);
    EXPECT_EQ(DesktopStore::OpenTransactions().size(), 1);
    OpenShop(player);
    ExpectSettled(player, 300);
    // The panel says whether this showing added the Gold or found it added already.
    EXPECT_EQ(player.Sees("shop/alreadyAdded"), credited);
    EXPECT_EQ(player.Sees("shop/success"), !credited);
}

TEST(PurchaseServer, AcceptsAGenuineReceiptAgainFromItsOwnerAlone) {
    ServerWithBuyer server;
    const TestProfile profile;
    server.AddUser("other");
    // Both receipts are properly signed, so the refusal of gold_1 is due to the product and not to
    // the signature.
    const QString genuine = TestReceipt{"gold_300", "t1"}.Sign();
    const QString unknownProduct = TestReceipt{"gold_1", "t2"}.Sign();
    struct Case {
        QString user, product, receipt;
        std::optional<int> credited;  // none for an error text
    };
    // The order matters: the third case ties the receipt to buyer, the fourth repeats it, and only
    // then does other try it. The cases after that pair the receipt with another product, alter
    // its text after signing or leave it empty.
    const Case cases[] = {{"nobody", "gold_300", genuine, {}},
                          {"buyer", "gold_1", unknownProduct, {}},
                          {"buyer", "gold_300", genuine, 300},
                          {"buyer", "gold_300", genuine, 300},
                          {"other", "gold_300", genuine, 0},
                          {"buyer", "gold_700", genuine, 0},
                          {"buyer", "gold_700", QString(genuine).replace("gold_300", "gold_700"), 0},
                          {"buyer", "gold_300", QString(genuine).replace("|t1|", "|t3|"), 0},
                          {"buyer", "gold_300", "", 0}};
    for (const Case& order : cases) {
        const auto reply = Await<Json::ApplyPurchaseProductStatusJson>(
            PurchaseController::ApplyPurchaseProduct,
            PurchaseController::Order{order.user, 0, order.product, order.receipt});
        // The flag counts as 1 or 0, so a refused receipt gives 0 whatever its volume, and 300
        // needs both. An error text does not parse as a reply and gives no value at all.
        EXPECT_EQ(reply ? std::optional(reply->IsProcessPurchaseResult * reply->volume) : std::nullopt,
                  order.credited)
            << "case " << &order - cases;
    }
}

TEST(DiamondExchange, OpensTheShopWhenShortAndReportsASpend) {
    ServerWithBuyer server;
    Player::Options options = AtTheTitle();
    options.scene = "services/ServicesStage.qml";
    Player player(options);
    auto* answer = player.Find<DiamondExchangeManager>("answerExchange");
    int answers = 0;
    // The number goes up with each delivery, so the 41 in the report shows that it belongs to the
    // first and only one.
    answer->deliver = [&] { return DiamondUseDetails{.tsumeNumber = 40 + ++answers}; };
    SaveData::Diamond.Set(4);
    answer->Open();
    player.Tap("answerExchange/yes");
    player.Tap("answerExchange/product1");
    // An answer costs 5 and only 4 are there: the shop opens and nothing is taken.
    EXPECT_EQ(SaveData::Diamond.Get(), 4);
    for (const char* button : {"testStore/buy", "success/ok", "shop/close", "answerExchange/yes"})
        player.Tap(button);
    player.Wait(0.1);

    EXPECT_EQ(answers, 1);
    QStringList report;
    for (const char* field : {"type_name", "type_id", "use_num", "rest_num", "tsume_number"}) {
        report.append(server.LastField("GameHistory/InsertDiamondUse", field));
    }
    // The purchase adds 50 to the 4 left, and the spend takes 5: 4 + 50 - 5 = 49 remain.
    EXPECT_EQ(report.join(' '), "詰め解答 2 5 49 41");
}

using ShopLook = LanguageTest;
IN_EVERY_LANGUAGE(ShopLook);

// A spend that the device cannot store charges nothing and says so and why; once there is room it is charged.
TEST_P(ShopLook, ASpendThatCannotBeStoredChargesNothingAndSaysWhy) {
    ServerWithBuyer server;
    Player::Options options = AtTheTitle({}, GetParam());
    options.scene = "services/ServicesStage.qml";
    Player player(options);
    auto* answer = player.Find<DiamondExchangeManager>("answerExchange");
    answer->deliver = [] { return DiamondUseDetails{.tsumeNumber = 41}; };
    SaveData::Diamond.Set(30);
    // Puts the 30 on the disk while there is room, so that the spend is the change that fails to
    // be stored.
    ASSERT_TRUE(Preferences::Flush());
    answer->Open();
    {
        const FullDisk full;
        player.Tap("answerExchange/yes");
        player.WaitFor("answerExchange/notStored", 5);
    }
    EXPECT_TRUE(player.TextOf("answerExchange/notStored").contains(Localization::GetText("storage.full")))
        << player.TextOf("answerExchange/notStored").toStdString();
    EXPECT_EQ(SaveData::Diamond.Get(), 30);
    player.Screenshot("spendNotStored");
    player.Tap("answerExchange/notStored/ok");
    player.Wait(0.5);
    // A spend is reported to the server only when it has been stored.
    EXPECT_TRUE(server.Forms("GameHistory/InsertDiamondUse").isEmpty());

    answer->Open();
    player.Tap("answerExchange/yes");
    player.Wait(0.5);
    EXPECT_EQ(SaveData::Diamond.Get(), 25);
}

// A credit that the device cannot store says so and why, adds nothing, and the purchase stays open for the
// next showing, which credits it once there is room.
TEST_P(ShopLook, ACreditThatCannotBeStoredSaysWhyAndIsMadeGoodAtTheNextShowing) {
    ServerWithBuyer server;
    Player player(AtTheTitle({}, GetParam()));
    Choose300(player);
    AnswerOntoAFullDisk(player, server, kApply, "testStore/buy", "shop/notStored");
    EXPECT_EQ(SaveData::Diamond.Get(), 0);
    EXPECT_FALSE(player.Sees("shop/success"));
    player.Screenshot("notStored");
    player.Tap("shop/notStored/ok");
    player.Tap("shop/close");
    OpenShop(player);
    ExpectSettled(player, 300);
}

TEST_P(ShopLook, FromTheTitleToThePurchase) {
    ServerWithBuyer server;
    Player player(AtTheTitle({}, GetParam()));
    OpenShop(player);
    player.Screenshot("shop");
    player.Tap("product3");
    player.Screenshot("store");
    player.Tap("testStore/buy");
    player.Screenshot("bought");
    player.Tap("shop/success/ok");
    player.Tap("shop/close");
    player.Screenshot("purse");

    server.AnswerWith(kApply,
                      Wire::Pack(Json::ApplyPurchaseProductStatusJson{
                          .volume = -300, .IsVerifyReceiptResult = true, .IsProcessPurchaseResult = true}));
    OpenShop(player);
    player.Tap("product3");
    player.Tap("testStore/buy");
    player.WaitFor("shop/notAdded");
    player.Screenshot("notAdded");
    player.Tap("shop/notAdded/ok");
    // Switched on by hand for the picture. In play it takes a credit that was stored and a
    // transaction that was not confirmed, as when KilledShop dies after the flush.
    player.Find<SceneObject>("shop/alreadyAdded")->SetActive(true);
    player.Screenshot("alreadyAdded");
}
