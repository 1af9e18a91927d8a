#pragma once

#include <QJsonObject>

#include "platform/sdk/purchase_service.h"

// A test store that takes no money. It sells what the settings give a price, and keeps each transaction on
// disk until it is confirmed.
class DesktopStore : public PurchaseService {
public:
    void Initialize(const QList<ProductDefinition>& definitions, StoreListener* newListener) override;
    void InitiatePurchase(const StoreProduct& product) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    // Transaction ids by product id.
    static QJsonObject OpenTransactions();

private:
    void Report(const QList<ProductDefinition>& definitions);
    void Buy(const ProductDefinition& definition);
    void HandOver(const StoreProduct& product);
    void Fail(const ProductDefinition& definition, PurchaseFailureReason reason);

    QPointer<StoreListener> listener;
};
