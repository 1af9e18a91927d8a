#pragma once

#include "platform/views/image_view.h"
#include "tables/avatar_data.h"

// Draws one avatar into its square, wherever a player's picture is shown.
class AvatarItem : public ImageView {
    Q_OBJECT
    // Only the head, for small places.
    SCENE_VALUE(bool, portrait, false)

public:
    // An outfit with a number that has no picture gives the whole male default instead. The flags only hide:
    // a layer stays hidden until ShowAllLayers.
    void Initialize(const AvatarData& ad, bool decorationOff = false, bool foodOff = false);
    void ShowAllLayers() { decorationHidden = foodHidden = false; }

    // Another player's avatar string, whatever it holds, and the player's own.
    Q_INVOKABLE void Show(const QString& icon);
    Q_INVOKABLE void ShowOwn();

private:
    bool decorationHidden = false;
    bool foodHidden = false;
};
