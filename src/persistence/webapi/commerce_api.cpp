/*
 * Wraps each shop, advert and offer call of the server as one SendWebRequest with a URL, a form
 * and the caller's callbacks. The reply type follows from the success callback, and only the offer
 * list is changed on its way to the caller.
 */
#include "persistence/webapi/commerce_api.h"

#include <algorithm>

#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"

void BM::Ad::GetAdList(OnReply<AdJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Ad("GetAdList"), {}, success, failure);
}

void BM::Ad::InsertAdvertisingId(const QString& advertisingId, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::Ad("InsertAdvertisingId"), {{"advertisingId", advertisingId}}, success, failure);
}

void BM::Incentive::GetIncentiveList(OnReply<IncentiveJson> success, OnFailure failure) {
    // The reply is taken by value so that it can be sorted in place. Ids 3, 7, 5 reach the caller
    // as 7, 5, 3, and offers with equal ids keep the server's order.
    const auto sort = [success](IncentiveJson reply) {
        std::ranges::stable_sort(reply.incentiveList, std::greater(), &IncentiveDto::id);
        // The caller may have given no callback, which a wrapper that is itself always set would
        // hide from SendWebRequest.
        if (success) success(reply);
    };
    // The type is named because it cannot be deduced from a lambda.
    SendWebRequest<IncentiveJson>(BM::Url::Incentive("GetIncentiveList"), {}, sort, failure);
}

void BM4::Purchase::PurchaseController::GetProductList(OnReply<Json::ProductInfoesJson> success,
                                                       OnFailure failure) {
    SendWebRequest(BM::Url::PurchaseBM4("GetProductList"), {}, success, failure);
}

void BM4::Purchase::PurchaseController::ApplyPurchaseProduct(
    const Order& order, OnReply<Json::ApplyPurchaseProductStatusJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::PurchaseBM4("ApplyPurchaseProduct"),
                   {{"generate_id", order.generate_id},
                    {"product_type", order.product_type},
                    {"product_id", order.product_id},
                    {"receipt", order.receipt},
                    {"language", order.language},
                    {"app_ver", order.app_ver},
                    {"model", order.model},
                    {"os", order.os}},
                   success, failure);
}
