/*
 * Converts an outfit between its nine numbered fields, its text form and the catalogue. Access by
 * category goes through FieldOf, which pairs kLayers with kFields by position, while the text form
 * walks kFields directly. Catalogue questions are passed to AvatarTable.
 */
#include "tables/avatar_data.h"

#include <QStringList>

#include "platform/random.h"

namespace {

// Must keep the order of kLayers, since an index found there is used here: Body is at index 3 in
// both. The order is also that of the stored text, so changing it would misread saved outfits.
constexpr std::array kFields{&AvatarData::hair,       &AvatarData::face,       &AvatarData::head,
                             &AvatarData::body,       &AvatarData::accessory1, &AvatarData::accessory2,
                             &AvatarData::decoration, &AvatarData::food,       &AvatarData::cushion};

int AvatarData::*FieldOf(AvatarCategory category) {
    const auto layer = std::ranges::find(AvatarData::kLayers, category);
    return layer == AvatarData::kLayers.end() ? nullptr : kFields[layer - AvatarData::kLayers.begin()];
}

int LowestNumber(AvatarCategory category) {
    return category == AvatarCategory::Accessory1 || category == AvatarCategory::Accessory2 ? 0 : 1;
}

}  // namespace

AvatarData AvatarData::Default(int sexType) {
    const auto& numbers = AvatarTable::AvatarDataDefaultList[sexType == AvatarMaster::kMale ? 0 : 1];
    // Unpacks the row into the fields in their declared order, so the table's columns must follow
    // that order too.
    return std::apply([](auto... number) { return AvatarData{number...}; }, numbers);
}

AvatarData AvatarData::Random() {
    AvatarData outfit{};
    for (const AvatarCategory layer : kLayers) {
        const int lowest = LowestNumber(layer);
        outfit.SetAvatarCategoryID(layer,
                                   Random::Range(lowest, lowest + AvatarTable::LargestCategoryID(layer)));
    }
    return outfit;
}

std::optional<AvatarData> AvatarData::Parse(const QString& text) {
    const QStringList pieces = text.split(splitCharAvatar);
    AvatarData outfit{};
    for (qsizetype index = 0; const auto field : kFields) {
        bool isNumber = false;
        // A missing piece reads as an empty string, which is no number, so a short text fails as a
        // whole. Anything after the ninth piece is ignored, including the empty one left by the
        // closing separator.
        outfit.*field = pieces.value(index++).toInt(&isNumber);
        if (!isNumber) return std::nullopt;
    }
    return outfit;
}

QString AvatarData::ToString() const {
    QString text;
    for (const auto field : kFields) text += QString::number(this->*field) + splitCharAvatar;
    return text;
}

int AvatarData::GetAvatarCategoryID(AvatarCategory category) const {
    const auto field = FieldOf(category);
    return field ? this->*field : -1;
}

void AvatarData::SetAvatarCategoryID(AvatarCategory category, int categoryID) {
    if (const auto field = FieldOf(category)) this->*field = categoryID;
}

int AvatarData::GetAvatarSexType(AvatarCategory category, int categoryID) {
    const AvatarMaster* part = AvatarTable::Find(category, categoryID);
    return part ? part->sex : 0;
}

int AvatarData::GetAvatarFullIndex(AvatarCategory category) const {
    const AvatarMaster* part = AvatarTable::Find(category, GetAvatarCategoryID(category));
    return part ? part->id : 0;
}

bool AvatarData::IsDrawable() const {
    // Hair 0 fails but accessory 0 passes, because LowestNumber differs. A category without rows
    // has a largest number of 0, so there only an accessory of 0 passes.
    return std::ranges::all_of(kLayers, [this](AvatarCategory layer) {
        const int number = GetAvatarCategoryID(layer);
        return number >= LowestNumber(layer) && number <= AvatarTable::LargestCategoryID(layer);
    });
}
