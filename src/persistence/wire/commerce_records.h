#pragma once

#include "persistence/wire/wire_record.h"

// Advertisements, offers and the diamond shop.

namespace BM::Ad {

struct AdDto {
    int spot = 0;
    int type = 0;  // an index into the spot's views
    bool active = false;
    int percent = 0;   // its share of the spot
    QString language;  // system languages joined by ",", or empty for all
    WIRE_FIELDS(spot, type, active, percent, language)
};

struct AdJson : WebReply {
    Wire::List<AdDto> adList;
    WIRE_FIELDS(error, adList)
};

}  // namespace BM::Ad

namespace BM {

struct IncentiveDto {
    int id = 0, spot = 0;
    bool active = false;
    QString language;
    int firstView = 0;      // chances passed over before it first shows
    bool last = false;      // shows no more once accepted
    int interval = 0;       // chances between showings, or -1 to show once
    int incentiveType = 0;  // 1 undo tickets, 2 diamonds, 3 coins
    int incentiveVolume = 0;
    QString title, message, textOk, textNg, url, start, end;
    WIRE_FIELDS(id, spot, active, language, firstView, last, interval, incentiveType, incentiveVolume, title,
                message, textOk, textNg, url, start, end)
};

struct IncentiveJson : WebReply {
    Wire::List<IncentiveDto> incentiveList;
    WIRE_FIELDS(error, incentiveList)
};

}  // namespace BM

namespace BM4::Purchase::Json {

struct ProductInfoJson : WebReply {
    int id = 0;
    QString product_id;
    int product_type = 0;  // 0 is a consumable
    int volume = 0;        // the diamonds granted
    int bonus = 0;         // only shown
    WIRE_FIELDS(error, id, product_id, product_type, volume, bonus)
};

struct ProductInfoesJson : WebReply {
    Wire::List<ProductInfoJson> ProductInfoes;
    WIRE_FIELDS(error, ProductInfoes)
};

struct ApplyPurchaseProductStatusJson : WebReply {
    int id = 0;
    QString product_id;
    int product_type = 0, volume = 0;
    bool IsVerifyReceiptResult = false;
    int PurchaseCode = 0;
    bool IsTester = false;
    std::int64_t StartTimeMillis = 0, ExpiryTimeMillis = 0;
    bool IsProcessPurchaseResult = false;  // whether to credit `volume`
    WIRE_FIELDS(error, id, product_id, product_type, volume, IsVerifyReceiptResult, PurchaseCode, IsTester,
                StartTimeMillis, ExpiryTimeMillis, IsProcessPurchaseResult)
    // A purchase is credited by them, and is finished with the store by them.
    WIRE_NEEDED(volume, IsProcessPurchaseResult)

    void Set(const ProductInfoJson& product) {
        id = product.id;
        product_id = product.product_id;
        product_type = product.product_type;
        volume = product.volume;
    }
};

}  // namespace BM4::Purchase::Json
