// printf-style formatting and parsing with the locale's decimal separator.
#include "platform/LocaleFormat.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

using namespace lumo;

// The digits and padding must come out as printf gives them; only the decimal separator of the
// formatted number follows the locale, so the padded zeros in "-01,50" stay as they are.
TEST(LocaleFormat, FormatsWithTheLocaleSeparatorOnly)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char *format;
        double value;
        // A reference to one of the two locals above, which must outlive the table.
        const QLocale &locale;
        const char *text;
    };
    const Case cases[] = {
        {"%4.2f", 1.5, english, "1.50"},
        {"%4.2f", 1.5, german, "1,50"},
        {"%6.1f", -3.26, german, "  -3,3"},
        {"%6.1f dB", 12345.67, german, "12345,7 dB"}, // no group separator
        {"%.3f", 0.0625, english, "0.062"},           // an exact tie goes to even, as printf does
        {"%.1f", 0.35, english, "0.3"},               // 0.35 is slightly below in binary
        {"%+.1f", 2.0, english, "+2.0"},
        {"%-6.1f|", 2.0, german, "2,0   |"},
        {"%06.2f", -1.5, german, "-01,50"},
        {"%E", 12345.678, german, "1,234568E+04"},
        {"%1.3f", 0.062, german, "0,062"},
        {"%8.6f", -12.5, german, "-12,500000"},
        {"x.y %.1f.", 2.0, german, "x.y 2,0."}, // text around the number keeps its points
        {"%g", 1e20, german, "1e+20"},
        {"%5.0f%%", 50, german, "   50%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(formatFloat(c.format, c.value, c.locale), QString::fromUtf8(c.text));
    }
    // Without a locale argument formatFloat goes by the default QLocale. That default is
    // process-wide, so the English one set last stays in force for tests that run later.
    QLocale::setDefault(german);
    EXPECT_EQ(formatFloat("%4.2f", 2.5), "2,50");
    QLocale::setDefault(english);
    EXPECT_EQ(formatFloat("%4.2f", 2.5), "2.50");
}

// A group separator makes the text invalid instead of being skipped: "1,500" in English is neither
// 1500 nor 1.5. Blanks around the number and an exponent are accepted.
TEST(LocaleFormat, ParsesWithTheLocaleSeparatorOnly)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char *text;
        const QLocale &locale;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.5", english, 1.5},
        {" -2.25 ", english, -2.25},
        {"1,5", english, std::nullopt},
        {"1,500", english, std::nullopt},
        {"1,5", german, 1.5},
        {"1.5", german, std::nullopt},
        {"1.500", german, std::nullopt},
        {"3", german, 3.0},
        {"1e3", english, 1000.0},
        {"", english, std::nullopt},
        {"abc", english, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Compares optionals, so a failed parse matches only nullopt. Exact equality works because
        // 1.5, -2.25, 3 and 1000 have exact binary forms.
        EXPECT_EQ(parseFloat(QString::fromUtf8(c.text), c.locale), c.value);
    }
}

TEST(LocaleFormat, SeparatorForSingleByteFiles)
{
    EXPECT_EQ(ansiDecimalSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
    EXPECT_EQ(ansiDecimalSeparator(QLocale(QLocale::German, QLocale::Germany)), ',');
}

TEST(CodePage, ConvertsWindows1252)
{
    // The space after \xE9 also ends the hex escape, which would otherwise swallow any hex digits
    // that follow.
    EXPECT_EQ(fromAnsi("Caf\xE9 \x80"), QString::fromUtf8("Café €"));
    // The Korean syllable has no byte in Windows-1252 and becomes a question mark.
    EXPECT_EQ(toAnsi(QString::fromUtf8("Café € 가")), QByteArray("Caf\xE9 \x80 ?"));
}
