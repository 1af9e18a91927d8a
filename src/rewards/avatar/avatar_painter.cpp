/*
 * Draws avatars by stacking the pictures of their layers, either as a whole figure, as a portrait
 * or as a single part in a catalogue cell. Three painters are registered by name, and the
 * AvatarSprite functions build matching names followed by the outfit's text or the part's id. When
 * such a sprite is drawn, its painter reads that text back and passes the pictures, back to front,
 * to PaintFramed.
 */
#include "rewards/avatar/avatar_painter.h"

#include <QPainter>

#include "platform/views/sprites.h"

namespace {

using enum AvatarCategory;

// The square on which all layers are aligned; frames are given in its coordinates.
constexpr QRectF kRig{0, 0, 400, 400};
constexpr QRectF kPortrait{85, 20, 230, 230};

// The order of painting, so a later entry covers an earlier one. It differs from the order of
// AvatarCategory, by which kLayers is indexed.
constexpr std::array kBackToFront{Cushion, Decoration, HairSub,    Body, Head,
                                  Face,    Accessory2, Accessory1, Hair, Food};

struct Layer {
    const char* folder;
    QRectF frame;  // the part of the rig that a catalogue cell shows
    bool onMannequin;
};

// By AvatarCategory.
constexpr std::array<Layer, kAvatarCategoryCount> kLayers{{
    {"hair", {50, 0, 300, 300}, true},
    {"back-hair", {}, false},
    {"face", {110, 56, 180, 180}, true},
    {"head", {96, 38, 208, 208}, false},
    {"body", {40, 54, 320, 320}, true},
    {"accessory1", {110, 56, 180, 180}, true},
    {"accessory2", {96, 58, 208, 208}, true},
    {"decoration", {-32, 178, 188, 188}, false},
    {"food", {289, 284, 114, 114}, false},
    {"cushion", {60, 215, 280, 280}, false},
}};

const Layer& LayerOf(AvatarCategory category) { return kLayers[static_cast<int>(category)]; }

QString PictureOf(AvatarCategory category, const QString& name) {
    return QString("avatar/%1/%2").arg(LayerOf(category).folder, name);
}

// Empty where the layer has no such picture, as for most hairstyles' second layers.
QString PictureOf(AvatarCategory category, int number) {
    const QString picture = PictureOf(category, QString::number(number));
    return Sprites::Exists(picture) ? picture : QString();
}

void PaintFramed(QPainter& painter, QSizeF size, QRectF frame, const QStringList& pictures) {
    // The smaller of the two ratios fits the whole frame into the target: the 230 wide portrait
    // frame in a 115 by 115 cell gives 0.5.
    const double scale = std::min(size.width() / frame.width(), size.height() / frame.height());
    // Together these steps put the centre of the frame at the centre of the target. Their order
    // matters: the last shift is in rig units, the first in those of the target.
    painter.translate(size.width() / 2, size.height() / 2);
    painter.scale(scale, scale);
    painter.translate(-frame.center());
    for (const QString& picture : pictures) {
        // Each picture is painted at the size of the rig, whatever the frame, which keeps the
        // layers aligned.
        if (!picture.isEmpty()) Sprites::Paint(painter, picture, kRig.size());
    }
}

Sprites::Painter OutfitPainter(QRectF frame) {
    return [frame](QPainter& painter, QSizeF size, const QString& text) {
        // Text that cannot be parsed is drawn as a default-constructed outfit.
        const AvatarData outfit = AvatarData::Parse(text).value_or(AvatarData{});
        QStringList pictures;
        for (const AvatarCategory layer : kBackToFront) {
            // The second layer of hair has no number of its own in the outfit: with hair 12,
            // HairSub looks for its picture 12 as well.
            pictures << PictureOf(layer, outfit.GetAvatarCategoryID(layer == HairSub ? Hair : layer));
        }
        PaintFramed(painter, size, frame, pictures);
    };
}

void PaintPart(QPainter& painter, QSizeF size, const QString& id) {
    const AvatarMaster* part = AvatarTable::GetAvatarMasterFromId(id.toInt());
    if (!part) return;
    const Layer& layer = LayerOf(part->category);
    // The empty choice has a picture of its own and needs no mannequin.
    if (part->categoryID == 0)
        return PaintFramed(painter, size, layer.frame, {PictureOf(part->category, "remove")});
    QStringList pictures{PictureOf(part->category, part->categoryID)};
    if (layer.onMannequin) {
        // A part for both sexes is shown on the female mannequin.
        const char* mannequin =
            part->sex == AvatarMaster::kMale ? "avatar/mannequin/male" : "avatar/mannequin/female";
        // Clothes for the body go beneath the mannequin's picture, other parts on top of it.
        pictures.insert(part->category == Body ? 1 : 0, mannequin);
    }
    // Prepended last, so that the back hair lies behind the mannequin too.
    if (part->subHair) pictures.prepend(PictureOf(HairSub, part->categoryID));
    PaintFramed(painter, size, layer.frame, pictures);
}

// Registered while the program's static objects are set up, before any sprite is drawn; the &&
// stops at the first painter that is refused.
const bool registered = Sprites::AddPainter("figure", OutfitPainter(kRig)) &&
                        Sprites::AddPainter("portrait", OutfitPainter(kPortrait)) &&
                        Sprites::AddPainter("part", PaintPart);

}  // namespace

// The word before the slash must be the name of a registered painter; the rest is what that
// painter parses.
QString AvatarSprite::Figure(const AvatarData& outfit) { return "figure/" + outfit.ToString(); }
QString AvatarSprite::Portrait(const AvatarData& outfit) { return "portrait/" + outfit.ToString(); }
QString AvatarSprite::Part(const AvatarMaster& part) { return "part/" + QString::number(part.id); }
