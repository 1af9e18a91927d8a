/*
 * Declares the calls for adverts, offers and purchases. Each takes optional callbacks, through
 * which the outcome comes back; none returns a result.
 */
#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/commerce_records.h"

namespace BM::Ad {

void GetAdList(OnReply<AdJson> success = {}, OnFailure failure = {});
void InsertAdvertisingId(const QString& advertisingId, OnReply<WebReply> success = {},
                         OnFailure failure = {});

}  // namespace BM::Ad

namespace BM::Incentive {

// The offers come by id, highest first.
void GetIncentiveList(OnReply<IncentiveJson> success = {}, OnFailure failure = {});

}  // namespace BM::Incentive

namespace BM4::Purchase::PurchaseController {

// The form of ApplyPurchaseProduct uses these member names as its keys. A product_type that is not
// set is still sent, as 0.
struct Order {
    QString generate_id;
    int product_type = 0;
    QString product_id, receipt, language, app_ver, model, os;
};

void GetProductList(OnReply<Json::ProductInfoesJson> success = {}, OnFailure failure = {});
void ApplyPurchaseProduct(const Order& order, OnReply<Json::ApplyPurchaseProductStatusJson> success = {},
                          OnFailure failure = {});

}  // namespace BM4::Purchase::PurchaseController
