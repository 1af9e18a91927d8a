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

// These grant the parts, take the diamonds and report the purchase; with too few diamonds they change nothing
// and return false.
bool Buy(const AvatarMaster& part);
bool Buy(const AvatarShopSetMaster& set);
bool BuyTriedOn(const Parts& parts);

}  // namespace Wardrobe
