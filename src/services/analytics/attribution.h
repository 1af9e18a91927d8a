#pragma once

#include <QString>

// The first attribution SDK, which takes named events.
namespace BM::AppsFlyerManager {

// Once a launch, before any event.
void Initialize();
// A copy of the analytics client id, taken once.
QString DeviceUniqueIdentifier();
void Purchase(const QString& currency, const QString& revenue);

}  // namespace BM::AppsFlyerManager

// The conversion events, each for both attribution SDKs.
namespace Attribution {

// A price as plain decimal text.
QString PriceText(double price);

void Purchase(const QString& currency, double price, const QString& transactionId);

// For a stage of the first difficulty that lies above the highest one cleared so far. Only the milestone
// stages send anything. Never throws.
void TsumeStageCleared(int stageNumber);

}  // namespace Attribution
