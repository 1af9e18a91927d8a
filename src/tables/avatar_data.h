#pragma once

#include <optional>

#include "tables/avatar_master.h"

// One outfit: a part number for each layer. An accessory of 0 is none.
struct AvatarData {
    // The layers in the order of the fields and of the avatar string.
    static constexpr std::array kLayers{
        AvatarCategory::Hair,       AvatarCategory::Face,       AvatarCategory::Head,
        AvatarCategory::Body,       AvatarCategory::Accessory1, AvatarCategory::Accessory2,
        AvatarCategory::Decoration, AvatarCategory::Food,       AvatarCategory::Cushion};
    static constexpr QChar splitCharAvatar = u'_';

    int hair, face, head, body, accessory1, accessory2, decoration, food, cushion;

    // 1 is male, anything else female.
    static AvatarData Default(int sexType);
    // Any picture for each layer, whatever its sex and whoever owns it.
    static AvatarData Random();

    // The avatar string, "11_2_6_5_0_0_1_1_1_". Reading does not ask whether such parts exist.
    static std::optional<AvatarData> Parse(const QString& text);
    QString ToString() const;
    // The outfit that a stored avatar string shows, and so the one that goes out: where the text does not
    // read, the default of `sexType`.
    static AvatarData Read(const QString& text, int sexType) {
        return Parse(text).value_or(Default(sexType));
    }

    // HairSub has no number of its own: it reads as -1 and cannot be set.
    int GetAvatarCategoryID(AvatarCategory category) const;
    void SetAvatarCategoryID(AvatarCategory category, int categoryID);
    bool Wears(const AvatarMaster& part) const {
        return GetAvatarCategoryID(part.category) == part.categoryID;
    }
    void PutOn(const AvatarMaster& part) { SetAvatarCategoryID(part.category, part.categoryID); }

    // These give 0 for a part without a row.
    static int GetAvatarSexType(AvatarCategory category, int categoryID);
    int GetAvatarFullIndex(AvatarCategory category) const;

    // Whether there is a picture for each of its numbers.
    bool IsDrawable() const;

    bool operator==(const AvatarData&) const = default;
};
