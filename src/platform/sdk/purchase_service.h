#pragma once

#include <QList>

#include "platform/behaviour.h"
#include "platform/sdk/phone_service.h"

struct ProductDefinition {
    static constexpr int kConsumable = 0;

    QString storeSpecificId;
    int type = kConsumable;
};

struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    QString localizedTitle, localizedDescription, localizedPriceString, isoCurrencyCode;
    double localizedPrice = 0;
    // Of its open transaction, when there is one. A receipt is as good as money: never log it.
    QString transactionId, receipt;
};

enum class PurchaseProcessingResult { Complete, Pending };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

// A listener that has gone with its scene hears nothing, and its purchases stay open.
class StoreListener : public Behaviour {
public:
    virtual void OnInitialized(const QList<StoreProduct>& storeProducts) = 0;
    virtual void OnInitializeFailed(const QString& reason) = 0;
    // Pending keeps the transaction open until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

// The phone's in-app purchases.
class PurchaseService : public PhoneService<PurchaseService> {
public:
    // After each initialisation every open transaction is handed to the listener again.
    virtual void Initialize(const QList<ProductDefinition>& definitions, StoreListener* listener) = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    // Ends the transaction of `product`, if it has one.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};
