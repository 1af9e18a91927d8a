#pragma once

#include "tables/avatar_master.h"

// Which parts the player owns, and the buying of more.
namespace Wardrobe {

using Parts = std::vector<const AvatarMaster*>;

bool Owns(const AvatarMaster& part);
// For a gift; the caller flushes.
void Grant(const AvatarMaster& part);

// In the interface language.
QString NameOf(const AvatarMaster& part);
QString NameOf(const AvatarShopSetMaster& set);
QString PriceText(int diamonds);

// The prices of those that are not owned yet.
int ChargeFor(const Parts& parts);
int ChargeFor(const AvatarShopSetMaster& set);

// These grant the parts and take the diamonds in one commit, and then report the purchase and play its sound
// (Bought). With too few diamonds (Short), or when the device cannot store it (NotStored, and the player has
// been told why), nothing changes.
enum class Buying { Bought, Short, NotStored };
Buying Buy(const AvatarMaster& part);
Buying Buy(const AvatarShopSetMaster& set);
// Stores `outfit` as the one worn, with the parts that it needs, in the same commit.
Buying BuyTriedOn(const Parts& parts, const QString& outfit);

}  // namespace Wardrobe
