/*
 * Checks how stored outfit strings are read back, shown and priced, and that each part has a
 * picture of its own. The string cases compare text or sprite names alone; the picture test
 * renders through Cell and hands the images to SaveContactSheet, which lays them out on one PNG in
 * the build's screenshots folder for a person to look at.
 */
#include <QDir>
#include <QPainter>

#include "platform/random.h"
#include "platform/views/sprites.h"
#include "rewards/avatar/avatar_manager.h"
#include "rewards/avatar/avatar_painter.h"
#include "rewards/avatar/wardrobe.h"
#include "tests/support/fixtures.h"

namespace {

constexpr char kMale[] = "11_2_6_5_0_0_1_1_1_";
constexpr char kFemale[] = "1_1_1_1_0_0_1_1_1_";
constexpr QSize kCell{120, 120};

QImage Cell(const QString& sprite) { return Sprites::Render(sprite, kCell, kCell); }

void SaveContactSheet(const QString& name, const QList<QImage>& cells) {
    constexpr int kColumns = 16;
    // The row count is rounded up: 17 images give (17 + 15) / 16 = 2 rows.
    QImage sheet(kColumns * kCell.width(), (cells.size() + kColumns - 1) / kColumns * kCell.height(),
                 QImage::Format_RGB32);
    sheet.fill(0xf6eedb);
    QPainter painter(&sheet);
    for (int i = 0; i < cells.size(); ++i)
        painter.drawImage(i % kColumns * kCell.width(), i / kColumns * kCell.height(), cells[i]);
    EXPECT_TRUE(QDir().mkpath(BuildPath("screenshots")) &&
                sheet.save(BuildPath("screenshots/avatar-" + name + ".png")));
}

TEST(Avatar, StringsReadBackOrGiveTheDefaultOfTheSex) {
    // Nine numbers are needed. A missing last underscore is accepted and anything after the ninth
    // is dropped, but too few numbers, an empty field or one too large for a 32-bit int gives the
    // whole default. The fifth case has nine numbers besides its empty field, so skipping the gap
    // would wrongly pass. Sex 0 gets the same default as 2.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"3_4_1_2_0_5_2_7_9", 1, "3_4_1_2_0_5_2_7_9_"},
        {"3_4_1_2_0_5_2_7_9_8_x", 2, "3_4_1_2_0_5_2_7_9_"},
        {"", 1, kMale},
        {"1_2_3", 2, kFemale},
        {"1__1_1_0_0_1_1_1_1", 0, kFemale},
        {"9999999999_1_1_1_0_0_1_1_1", 1, kMale}};
    for (const auto& [text, sex, read] : cases)
        EXPECT_EQ(AvatarManager::AvatarLoad(text, sex).ToString(), read) << text;
}

TEST(Avatar, AnUndrawableOutfitShowsTheWholeDefaultAndHiddenLayersStayHidden) {
    AvatarItem item;
    for (const char* icon : {"0_1_1_1_0_0_1_1_1_", "1_1_1_87_0_0_1_1_1_", "1_1_1_1_-1_0_1_1_1_"}) {
        item.Show(icon);
        EXPECT_EQ(item.Sprite(), AvatarSprite::Figure(AvatarData::Default(1))) << icon;
    }
    item.Initialize(AvatarData::Default(2), true, false);
    item.Show(kFemale);
    // Only the seventh number differs from kFemale: the layer hidden at Initialize stays 0 through
    // a later Show.
    EXPECT_EQ(item.Sprite(), "figure/1_1_1_1_0_0_0_1_1_");
}

TEST(Avatar, SetPricesAreWorkedOutInSinglePrecision) {
    const AvatarMaster part{.category = AvatarCategory::Hair, .categoryID = 2, .price = 50};
    // Exactly, 60 percent off 50 leaves 20; in float the result falls just short of it and is cut
    // to 19.
    EXPECT_EQ(Wardrobe::ChargeFor(AvatarShopSetMaster{.avatarMasterList = {&part}, .offParcent = 60}), 19);
}

TEST(Avatar, EveryPartHasAPictureOfItsOwn) {
    std::map<AvatarCategory, QList<QImage>> cells;
    for (const AvatarMaster& part : AvatarTable::AvatarMasterList()) {
        const QImage cell = Cell(AvatarSprite::Part(part));
        // The search comes before the append, or each picture would find itself. Only parts of the
        // same category are compared.
        EXPECT_FALSE(cells[part.category].contains(cell) || cell == Cell("part/0")) << part.id;
        cells[part.category] << cell;
    }
    for (const auto& [category, pictures] : cells) SaveContactSheet(QString::number(int(category)), pictures);
    EXPECT_TRUE(Sprites::Exists("avatar/accessory1/7") && Sprites::Exists("avatar/accessory2/28"));

    Random::Seed(1);
    QList<QImage> outfits;
    while (outfits.size() < 64) {
        const AvatarData outfit = AvatarData::Random();
        EXPECT_TRUE(outfit.IsDrawable());
        outfits << Cell(AvatarSprite::Figure(outfit));
    }
    SaveContactSheet("random", outfits);
}

}  // namespace
