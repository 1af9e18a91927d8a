/*
 * Tests the three contact forms of the settings screen through the mail link that each one opens.
 * The saved ids and name are set before the player starts, because the mails quote them.
 * ExpectMail takes the opened link apart and compares the decoded subject and body, and Facts
 * builds the device lines that the mails share.
 */
#include <QRegularExpression>
#include <QUrl>

#include "persistence/storage/save_data.h"
#include "platform/device.h"
#include "tests/support/player.h"

namespace {

Player::Options InSettings(const QString& locale) {
    return {.locale = locale, .scene = "Setting", .prepare = [] {
                SaveData::GenerateId.Set("id1");
                SaveData::OldGenerateId.Set("id0");
                SaveData::UserName.Set("Aoi");
            }};
}

QString Facts(const QString& language) {
    return "Ver      : " + Device::AppVersion() + "\nOS       : " + Device::OperatingSystem() +
           "\nDevice   : " + Device::Model() + "\nLanguage : " + language + '\n';
}

// The link is taken out of the list, so the next call again expects exactly one new mail.
void ExpectMail(Player& player, const QString& subject, const QString& body) {
    ASSERT_EQ(player.openedLinks.size(), 1);
    // Address, "subject", its text, "body" and its text make five parts. An unescaped "?", "&" or
    // "=" in the player's words would add more and fail the count.
    const QStringList parts = player.openedLinks.takeFirst().split(QRegularExpression("[?&=]"));
    ASSERT_EQ(parts.size(), 5);
    EXPECT_EQ(parts[0] + parts[1] + parts[3], "mailto:support@matsukaze-shogi.examplesubjectbody");
    EXPECT_EQ(QUrl::fromPercentEncoding(parts[2].toLatin1()), subject);
    EXPECT_EQ(QUrl::fromPercentEncoding(parts[4].toLatin1()), body);
}

TEST(Contact, AQuestionNeedsATopicAndASuggestionDoesNot) {
    Player player(InSettings("en_US"));
    player.Tap("contact");
    // The ampersand is expected as "■" in the mail, while the percent sign, the question mark and
    // the line break must come through unchanged.
    player.Type("contactForm/message", "王手 & 50%?\nThanks");
    player.Type("contactForm/account", "aoi@elsewhere.example");
    player.Tap("contactForm/send");
    EXPECT_TRUE(player.openedLinks.isEmpty());
    player.Choose("contactForm/category", 2);
    player.Tap("contactForm/send");
    // The account keeps what stands before the "@" and gets gmail.com as its domain, whatever was
    // typed after it.
    const QString footer =
        "\n\n---------【Device details】---------\n\nGmail    :aoi@gmail.com\nUserID   :id1\n" +
        Facts("English");
    ExpectMail(
        player, "Matsukaze Shogi【Contact us】",
        "【Topic】\nOnline play\n\n【Your question】\n王手 ■ 50%?\nThanks" + footer + "Name     : Aoi\n");

    // No category is chosen this time, which the mail states as "None". Its footer also lacks the
    // name.
    player.Tap("suggest");
    player.Type("suggestionForm/message", "More");
    player.Type("suggestionForm/account", "aoi");
    player.Tap("suggestionForm/send");
    ExpectMail(
        player, "Matsukaze Shogi【Suggestions】",
        "Here is a suggestion for Matsukaze Shogi.\n\n【Category】\nNone\n\n【Your suggestion】\nMore" +
            footer);
}

TEST(Contact, AReportNeedsAnAccountAndFollowsAChangeOfLanguage) {
    Player player(InSettings("zh_CN"));
    player.Tap("report");
    // Nothing stands before the "@", so this counts as no account.
    player.Type("feedbackForm/account", "@aoi");
    player.Tap("feedbackForm/send");
    EXPECT_EQ(player.TextOf("feedbackForm/error"), "Please enter the Gmail.");
    EXPECT_TRUE(player.Sees("feedbackForm/error"));
    // The message takes itself down within 2.1 seconds.
    player.Wait(2.1);
    EXPECT_FALSE(player.Sees("feedbackForm/error"));
    // Chosen before the form is closed and the language changed, and not chosen again afterwards,
    // yet the mail below must still be about this topic.
    player.Choose("feedbackForm/category", 1);
    player.PressBack();

    player.Tap("language/choice0");
    player.Tap("report");
    player.Type("feedbackForm/account", "a&b@x");
    player.Tap("feedbackForm/send");
    // The text follows the newly chosen language, but the Language line still names the device's
    // own. The ampersand in the account is kept, unlike one in a message.
    ExpectMail(player, "Matsukaze Shogi 【未反映商品】",
               "未反映の商品名・個数を入力してください。\n・\n\n---------以下の内容はそのままで---------\n\n"
               "Gmail    : a&b@gmail.com\nUserID   : id1\n" +
                   Facts("ChineseSimplified") + "Name     : Aoi\nPreID    : id0\n");
    EXPECT_FALSE(player.Sees("feedbackForm"));
}

using ContactLook = LanguageTest;
IN_EVERY_LANGUAGE(ContactLook);

TEST_P(ContactLook, TheFormsFitAndCloseByTheBackKey) {
    Player player(InSettings(GetParam()));
    for (const char* form : {"contact", "suggest", "report"}) {
        player.Tap(form);
        player.Screenshot(form);
        player.PressBack();
    }
    player.Wait(1);
    // Three presses of the back key have closed three forms, and none of them went on to leave the
    // screen.
    EXPECT_EQ(player.Scene(), "Setting");
}

}  // namespace
