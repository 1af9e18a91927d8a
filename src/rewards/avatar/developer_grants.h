#pragma once

// What the developer panels of the title and of the avatar screens give and take away.
namespace DeveloperGrants {

void Diamonds();
void Coins();
void AllParts();
// Also forgets both stored outfits.
void NoParts();

}  // namespace DeveloperGrants
