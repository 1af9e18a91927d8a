/*
 * Pins down the platform helpers that turn text into values and back, from version numbers and
 * dates to cut, formatted and form-encoded strings. The tests share no state: they feed literals
 * to the helpers and compare exact results.
 */
#include "platform/application_extensions.h"
#include "platform/date_time.h"
#include "platform/http.h"
#include "platform/string_extensions.h"
#include "tests/support/fixtures.h"

namespace {

TEST(Versions, CompareNumberByNumber) {
    // Parts compare as numbers from the left and the first difference decides, so 2.x is above 1.0
    // before its x is looked at. -2 marks a comparison that reaches a part that does not read,
    // such as 2147483648, one above the largest 32-bit int.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10", "1.9", 1},  {" 01.2", "+1.2", 0},  {"1.2", "1.2.0", -1},   {"", "1.0", -1},
        {"x", "", 1},        {"", "", 0},           {"1.x", "1.0", -2},     {"2.x", "1.0", 1},
        {"1.0.x", "1.0", 1}, {"1..2", "1.0.2", -2}, {"2147483648", "1", -2}};
    for (const auto& [target, compare, result] : cases) {
        EXPECT_EQ(BM::ApplicationExtensions::CompareVersion(target, compare), result) << target;
    }
}

TEST(DateTimes, ReadEveryStoredFormAndRefuseWhatDoesNotExist) {
    const DateTime time(2024, 2, 9, 7, 5, 3);
    for (const char* text : {"2024/02/09 07:05:03", "2024-02-09T07:05:03Z", "02/09/2024 7:05:03"}) {
        EXPECT_EQ(DateTime::TryParse(text), time) << text;
    }
    for (const char* text : {"", "2023/02/29", "2024/13/01", "2024/01/01 24:00:00", "0000/01/01", "soon"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTimeExtensions::ToFullDateTimePattern(time), "2024年2月9日 07:05:03");
    EXPECT_EQ(DateTimeExtensions::ToPattern(DateTime().AddDays(-1)), "0001/01/01 00:00:00");
    EXPECT_EQ(time.DayOfWeek(), 5);
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    // A sum beyond the calendar stops in its last year instead of overflowing.
    EXPECT_EQ(time.AddDays(1e300).Year(), 9999);
}

TEST(Texts, AreCutFilledAndStyledWithoutTrustingTheirContent) {
    EXPECT_EQ(StringExtensions::SubstringAtCount("1234567", 3), QStringList({"123", "456", "7"}));
    EXPECT_EQ(StringExtensions::Format("{1}: {0} {2}", "{1}", 5), "5: {1} {2}");
    EXPECT_EQ(StringExtensions::MarkupToStyledText("<color=#ff000080>歩</color>\n<img src=x>"),
              "<font color=\"#80ff0000\">歩</font><br>&lt;img src=x&gt;");
    const Http::Form form{{"a&b", "1+1 = 2"}, {"empty", ""}};
    EXPECT_EQ(Http::Decode(Http::Encode(form)), form);
}

}  // namespace
