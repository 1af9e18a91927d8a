#pragma once

#include "tables/avatar_data.h"

// Names the sprites that show avatars. All parts are pictures of one rig (see tools/avatar_art), laid over
// one another and framed as a whole figure, a portrait or a single part.
namespace AvatarSprite {

// A layer whose number is 0 is left out.
QString Figure(const AvatarData& outfit);
QString Portrait(const AvatarData& outfit);

// The part on a neutral figure where it needs one, filling a square.
QString Part(const AvatarMaster& part);

}  // namespace AvatarSprite
