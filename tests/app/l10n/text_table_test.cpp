/*
 * Holds the text tables against the keys that the sources and the built-in questions use, and
 * checks how a language is chosen and how texts are drawn in it. The key check gathers the known
 * keys from the tables first and then looks up each used one. The remaining tests set a language,
 * through the locale and the saved key or through a Player, before they read a text.
 */
#include <QDirIterator>
#include <QRegularExpression>

#include "app/l10n/font_manager.h"
#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/settings/faq_manager.h"
#include "app/shell/player_profile.h"
#include "persistence/storage/save_data.h"
#include "platform/assets.h"
#include "platform/scenes.h"
#include "tests/support/player.h"

namespace {

QStringList KeysInSources() {
    // Finds keys written out in the call, quoted or as a bare number; a key passed in a variable
    // does not match.
    const QRegularExpression call(
        R"re(\b(?:qsTrId|GetText|SetLocalizationText)\((?:"([\w.]+)"|(\d+))[,)])re");
    QStringList keys;
    for (QDirIterator files(SourcePath("src"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        file.open(QFile::ReadOnly);
        for (const auto& match : call.globalMatch(QString::fromUtf8(file.readAll()))) {
            // One of the two groups is empty in each match, so the sum is the key itself:
            // "title.play" from the first or 511 from the second.
            keys << match.captured(1) + match.captured(2);
        }
    }
    return keys;
}

TEST(TextTable, EveryKeyStandsOnceWithATextInEachLanguage) {
    // Declared outside both loops, so a key that stands in two different tables also counts as a
    // duplicate.
    QSet<QString> known;
    for (const QString& file : Assets::List("text")) {
        for (const QStringList& row : Assets::ReadTable(file)) {
            EXPECT_TRUE(row.size() == 4 && !row.contains("")) << row[0].toStdString();
            EXPECT_FALSE(known.contains(row[0])) << row[0].toStdString() << " stands twice";
            known << row[0];
        }
    }
    QStringList used = KeysInSources();
    // Guards against a scan that found nothing, after which the lookup of source keys would pass
    // without checking any.
    ASSERT_TRUE(used.contains("title.play"));
    // These keys stand in data and not in calls, so the scan of the sources may miss them.
    for (const FAQMst& group : FAQManager::BuiltInList()) {
        used << group.title;
        for (const FAQMstChild& question : group.faqMstChildList) used << question.title << question.detail;
    }
    for (const QString& key : used) EXPECT_TRUE(known.contains(key)) << key.toStdString() << " has no text";
}

TEST(TextTable, TheSavedLanguageHoldsOverTheDevices) {
    // Each row gives the device's locale, the saved value and the expected language. With -1 the
    // device decides, and ko_KR falls to English; 1 wins over ja_JP; 7 and -5 are out of range and
    // give Japanese even on en_US.
    const std::tuple<const char*, int, int> cases[] = {{"zh_TW", -1, Language::Chinese},
                                                       {"ko_KR", -1, Language::English},
                                                       {"ja_JP", 1, Language::English},
                                                       {"en_US", 7, Language::Japanese},
                                                       {"en_US", -5, Language::Japanese}};
    for (const auto& [locale, saved, language] : cases) {
        QLocale::setDefault(QLocale(locale));
        SaveData::LanguageKey.Set(saved);
        Language::SetLanguage();
        EXPECT_EQ(Language::NowLanguage, language) << locale;
    }
}

TEST(TextTable, TheChineseRedrawKeepsATextWrittenMeanwhile) {
    Player player({.locale = "zh_CN", .scene = "Title"});
    auto* untouched = Scenes::Create<TextView>("untouched");
    auto* rewritten = Scenes::Create<TextView>("rewritten");
    for (TextView* text : {untouched, rewritten}) {
        text->SetFont(FontManager::FontChange());
        Localization::SetLocalizationText("common.back", text);
        FontManager::SetFont(text);
    }
    TestClock::RunFrames();
    EXPECT_EQ(untouched->Text(), "　");
    // This write falls between the blank and the restored text, so a redraw that put back the text
    // it had remembered would lose it.
    rewritten->SetText("新");
    TestClock::RunFrames();
    EXPECT_EQ(untouched->Text(), "返回");
    EXPECT_EQ(rewritten->Text(), "新");
}

TEST(TextTable, OneGameReadsInTheSingular) {
    const Player player({.locale = "en_US", .scene = "Title"});
    EXPECT_EQ(PlayerProfile::GamesText(1, 0), "1 game, 0 won");
    EXPECT_EQ(PlayerProfile::GamesText(2, 1), "2 games, 1 won");
    // Zero takes the plural; 1 alone has the singular.
    EXPECT_EQ(PlayerProfile::GamesText(0, 0), "0 games, 0 won");
}

}  // namespace
