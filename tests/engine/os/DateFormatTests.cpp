/*
 * Checks the text that date patterns produce, using tables of value, pattern and expected output,
 * then month names and the choice of a culture from a language name. The patterns are in the style
 * of .NET custom date formats, where the number of repeated letters selects width or name form.
 */
#include <gtest/gtest.h>

#include "engine/os/DateFormat.h"

using namespace engine::os;

namespace {

TEST(DateFormatTest, CustomPatternsAsTheScreensUseThem) {
    struct Case {
        DateTime value;
        const char* pattern;
        const char* expected;
    };
    // Single-digit fields that all differ, so missing padding or a mix-up of month (3) and minute
    // (8) is visible.
    const DateTime march = DateTime::Utc(2024, 3, 5, 7, 8, 9);
    // Quoted text is copied as it stands, so June gives "01th" with no ordinal logic. Half past
    // midnight is 12 on the 12-hour clock. A fraction written with F loses its trailing zeros, and
    // also the point before it when nothing is left: "09" against "09.00" with f. 1230000 ticks of
    // 100 ns are 0.123 s. K prints Z for UTC and nothing for a time without a kind.
    for (const Case& c : {
             Case{DateTime::Local(2024, 3, 14, 10, 0, 0), "MMMM dd'th,'yyyy", "March 14th,2024"},
             Case{DateTime::Local(2024, 6, 1), "MMMM dd'th,'yyyy", "June 01th,2024"},
             Case{march, "yyyy-MM-dd_HH-mm-ss", "2024-03-05_07-08-09"},
             Case{march, "dd/MM/yyyy", "05/03/2024"},
             Case{march, "d/M/yy H:m:s", "5/3/24 7:8:9"},
             Case{march, "ddd dddd MMM", "Tue Tuesday Mar"},
             Case{DateTime::Utc(2009, 1, 1), "y|yy|yyy|yyyy|yyyyy", "9|09|2009|2009|02009"},
             Case{DateTime::Utc(2024, 1, 1, 0, 30), "h:mm tt|hh t", "12:30 AM|12 A"},
             Case{DateTime::Utc(2024, 1, 1, 13, 5), "h:mm tt|HH", "1:05 PM|13"},
             Case{DateTime::Utc(2024, 1, 1, 0, 0, 9).AddTicks(1230000), "ss.fff|ss.FFFFFFF|fffffff",
                  "09.123|09.123|1230000"},
             Case{DateTime::Utc(2024, 1, 1, 0, 0, 9), "ss.FFF|ss.ff", "09|09.00"},
             // Literals: quotes of both kinds, escapes, '%', and an unclosed quote to the end.
             Case{march, "'yyyy' \"MM\" \\d%d 'it''s", "yyyy MM d5 its"},
             Case{march, "dd 'of", "05 of"},
             Case{march, "K zzz zz z", "Z +00:00 +00 +0"},
             Case{DateTime(march.Ticks()), "[K]", "[]"},
         }) {
        EXPECT_EQ(c.value.ToString(c.pattern), c.expected) << c.pattern;
    }
}

TEST(DateFormatTest, MonthDayAndDesignatorNamesInTheThreeLanguages) {
    const DateTime value = DateTime::Utc(2024, 12, 19, 15, 0, 0); // a Thursday afternoon
    struct Case {
        DateCulture culture;
        const char* expected;
    };
    // The single t takes the first character of the designator, not its first byte: the Chinese
    // one is three bytes long in UTF-8.
    for (const Case& c : {Case{DateCulture::English, "December|Dec|Thursday|Thu|PM|P"},
                          Case{DateCulture::Vietnamese, "Tháng 12|Thg 12|Thứ Năm|Th 5|CH|C"},
                          Case{DateCulture::Chinese, "十二月|12月|星期四|周四|下午|下"}}) {
        EXPECT_EQ(value.ToString("MMMM|MMM|dddd|ddd|tt|t", c.culture), c.expected);
    }
    EXPECT_EQ(MonthName(1, DateCulture::Vietnamese), "Tháng 1");
    EXPECT_EQ(AbbreviatedMonthName(5, DateCulture::Chinese), "5月");
    // A month outside 1 to 12 gives an empty name.
    EXPECT_EQ(MonthName(13, DateCulture::English), "");
    // The culture changes the month name only; the quoted literal remains as written.
    EXPECT_EQ(DateTime::Local(2024, 3, 14).ToString("MMMM dd'th,'yyyy", DateCulture::Chinese),
              "三月 14th,2024");
}

TEST(DateFormatTest, CultureFromLanguageNamesAndLocaleCodes) {
    struct Case {
        const char* name;
        DateCulture culture;
    };
    // A two-letter code counts only when it stands alone or a separator follows, so "vi_VN.UTF-8"
    // is Vietnamese while "video" is not. Names that match nothing fall back to English.
    for (const Case& c : {Case{"English", DateCulture::English},
                          {"en-US", DateCulture::English},
                          {"Vietnamese", DateCulture::Vietnamese},
                          {"vi_VN.UTF-8", DateCulture::Vietnamese},
                          {"vi", DateCulture::Vietnamese},
                          {"Chinese", DateCulture::Chinese},
                          {"ChineseSimplified", DateCulture::Chinese},
                          {"zh-Hans-CN", DateCulture::Chinese},
                          {"video", DateCulture::English},
                          {"", DateCulture::English},
                          {"fr-FR", DateCulture::English}}) {
        EXPECT_EQ(DateCultureFromName(c.name), c.culture) << c.name;
    }
}

} // namespace
