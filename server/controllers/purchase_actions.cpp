#include "persistence/wire/commerce_records.h"
#include "platform/sdk/test_receipt.h"
#include "server/core/actions.h"

namespace Server {
namespace {

using namespace BM4::Purchase::Json;

ProductInfoesJson GetProductList(const Call& call) {
    return {.ProductInfoes =
                call.db.Select<ProductInfoJson>("SELECT NULL, id, product_id, product_type, volume, bonus "
                                                "FROM products WHERE listed ORDER BY id")};
}

// A verdict of false makes the game give the purchase up, so it is only for a receipt that can never be good.
// Trouble that may pass, such as an unknown user or product, is a refusal, which leaves the purchase open.
ApplyPurchaseProductStatusJson ApplyPurchaseProduct(const Call& call) {
    const QString user = call.UserId();
    const std::optional<TestReceipt> receipt = TestReceipt::Verify(call.Text("receipt"));
    ApplyPurchaseProductStatusJson status;
    if (!receipt || receipt->productId != call.Text("product_id")) return status;

    const auto product = call.db.SelectOne<ProductInfoJson>(
        "SELECT NULL, id, product_id, product_type, volume, bonus FROM products WHERE product_id = ?",
        {receipt->productId});
    if (!product) throw Refusal("unknown product");
    call.db.Run("INSERT OR IGNORE INTO purchases VALUES (?, ?, ?, ?)",
                {receipt->transactionId, user, receipt->productId, call.now});

    status.Set(*product);
    status.IsVerifyReceiptResult = status.IsTester = true;
    status.IsProcessPurchaseResult =
        call.db.Value("SELECT generate_id FROM purchases WHERE transaction_id = ?",
                      {receipt->transactionId}) == user;
    return status;
}

const Actions actions{{"PurchaseBM4/GetProductList", GetProductList},
                      {"PurchaseBM4/ApplyPurchaseProduct", ApplyPurchaseProduct}};

}  // namespace
}  // namespace Server
