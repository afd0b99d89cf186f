// Hexadecimal text import, CSV export, and the text conversions of the file fields.
#include "FileBuilder.h"
#include "TempFolder.h"
#include "measurement/CsvExport.h"
#include "measurement/FileIO.h"
#include "measurement/HexText.h"
#include "measurement/TLVFile.h"
#include "measurement/Utf8Text.h"
#include "measurement/Windows1252.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

using lumo::test::FileBuilder;
using lumo::test::TempFolder;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string &s)
{
    return {s.begin(), s.end()};
}

// Writes the high four bits first, the order in which hexTextToBytes reads a pair: 0x5A becomes
// "5A" or "5a".
std::string hexOf(const std::vector<std::uint8_t> &bytes, bool upper)
{
    static constexpr char lower[] = "0123456789abcdef";
    static constexpr char capital[] = "0123456789ABCDEF";
    const char *digits = upper ? capital : lower;
    std::string text;
    for (std::uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::string readText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text is written as raw bytes, so line ends such as CR LF arrive in the file unchanged.
void writeText(const std::string &path, const std::string &text)
{
    lumo::writeFileAtomically(path, bytesOf(text));
}

} // namespace

// Text is cut into pairs from its first character, without skipping blanks or prefixes: "0x10" is
// the pairs "0x" and "10", giving 0 and 16. A bad pair yields a zero byte and not an error, so the
// result has half as many bytes as the text has characters, rounded down.
TEST(HexText, TurnsPairsIntoBytes)
{
    struct Case {
        std::string text;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"", {}},
        {"0A", {10}},
        {"0a", {10}},
        {"fF00", {255, 0}},
        {"0A1", {10}},       // a last odd character is ignored
        {"0A\n", {10}},      // so is a single line feed
        {"0A\r\n", {10, 0}}, // CR LF is one more pair, not hexadecimal
        {"zz7f", {0, 0x7f}}, // pairs that are not two digits give zero
        {"0x10", {0, 0x10}},
        {" A-1+1", {0, 0, 0}}, // blanks and signs are not digits
        {"\xB9\xB2", {0}},     // superscript digits of the code page are not digits
        {"$A", {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lumo::hexTextToBytes(bytesOf(c.text)), c.bytes);
    }
}

TEST(HexText, ImportsAMeasurementWrittenAsHex)
{
    TempFolder folder;
    FileBuilder b;
    b.samples = {-3, -6, -9};
    b.markers = {{2, 0, 1, -6, 2}};
    const auto bytes = b.bytes();

    struct Case {
        std::string text;
        bool loads;
    };
    const Case cases[] = {
        {hexOf(bytes, true), true},
        {hexOf(bytes, false), true},
        {hexOf(bytes, true) + "\n", true},
        {hexOf(bytes, true) + "\r\n", false}, // one extra zero byte: the size no longer matches len
        {"0A", false},                        // one byte: too short
        {"", false},
    };
    const std::string path = folder.path("in.txt");
    for (const Case &c : cases) {
        // The text of a whole measurement runs to hundreds of digits, so the trace shows just its
        // start.
        SCOPED_TRACE(c.text.substr(0, 20));
        writeText(path, c.text);
        TLVFile file;
        EXPECT_EQ(file.loadFromTextFile(path), c.loads);
        // The name is set for rejected texts too, while a file that cannot be read throws, as
        // checked at the end.
        EXPECT_EQ(file.fileName, path);
        if (c.loads) {
            EXPECT_EQ(file.data, b.samples);
            EXPECT_TRUE(file.markers[2].use);
        }
    }
    TLVFile file;
    EXPECT_THROW(file.loadFromTextFile(folder.path("missing.txt")), lumo::FileError);
}

// The width of eight matters for NAN and INF, which are padded with blanks on the left; a finite
// number with six decimals already has at least eight characters. The separator replaces the
// decimal point and nothing else, and a negative value that rounds to zero keeps its sign.
TEST(Csv, FormatsLikeFixedSixDecimalsWidthEight)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        char separator;
        const char *text;
    };
    const Case cases[] = {
        {1.2222222, '.', "1.222222"},
        {-12.5, '.', "-12.500000"},
        {0, '.', "0.000000"},
        {1.5, ',', "1,500000"},
        {-0.0000004, '.', "-0.000000"},
        {0.0000005, '.', "0.000000"}, // ties of the binary value: 5e-7 is slightly below
        {0.0000015, '.', "0.000002"},
        {2e10, '.', "20000000000.000000"},
        {-3.0095, ',', "-3,009500"},
        {std::nan(""), '.', "     NAN"},
        {inf, '.', "     INF"},
        {-inf, '.', "    -INF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lumo::formatFixed6(c.value, c.separator), c.text);
    }
}

// The flag chooses the column: false writes return loss, true writes VSWR. For -20 dB the
// reflection is 0.1, so the VSWR is 1.1 / 0.9 = 1.222222; at 0 dB the reflection is 1 and the
// divisor 0, hence INF.
TEST(Csv, WritesOneLinePerSampleWithCrLf)
{
    TempFolder folder;
    FileBuilder b;
    b.dtfType = 0;
    b.samples = {-20, -12.5f, 0};
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(b.bytes()));
    const std::string path = folder.path("out.csv");

    EXPECT_TRUE(file.saveToCsvFile(path, false));
    EXPECT_EQ(readText(path), "-20.000000\r\n-12.500000\r\n0.000000\r\n");
    EXPECT_TRUE(file.saveToCsvFile(path, true, ','));
    EXPECT_EQ(readText(path), "1,222222\r\n1,621704\r\n     INF\r\n"); // total reflection

    FileBuilder empty;
    TLVFile none;
    ASSERT_TRUE(none.loadFromStream(empty.bytes()));
    // The path still holds the three lines from above, so reading an empty text shows that the
    // file was really replaced.
    EXPECT_TRUE(none.saveToCsvFile(path, true));
    EXPECT_EQ(readText(path), "");

    EXPECT_THROW(file.saveToCsvFile(folder.path("no/folder/x.csv"), true), lumo::FileError);
}

// Every case is checked in both directions. The five undefined bytes map to the control characters
// of the same number, so they too can be turned back.
TEST(Codepage, DecodesWindows1252)
{
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\x80", "\xE2\x82\xAC"},                                             // euro sign
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // undefined bytes
        {"\x9F\xA0\xFF", "\xC5\xB8\xC2\xA0\xC3\xBF"},
        {"\x99", "\xE2\x84\xA2"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lumo::windows1252ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(lumo::utf8ToWindows1252(c.utf8), c.bytes);
    }
    // One question mark stands for the whole three-byte character, not one for each byte.
    EXPECT_EQ(lumo::utf8ToWindows1252("\xEA\xB0\x80x"), "?x"); // Hangul has no byte
    // All 256 byte values must survive the way to UTF-8 and back, so text in this code page can be
    // rewritten without loss.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(lumo::utf8ToWindows1252(lumo::windows1252ToUtf8(one)), one) << b;
    }
}

// Malformed input is replaced by U+FFFD: the overlong and surrogate sequences give one for each of
// their three bytes, the lone lead byte gives one. Valid four-byte characters pass unchanged.
TEST(Utf8, SanitizesTrimsAndCuts)
{
    EXPECT_EQ(lumo::sanitizeUtf8("ok\xC3\xA9"), "ok\xC3\xA9");
    EXPECT_EQ(lumo::sanitizeUtf8("\xC3"), "\xEF\xBF\xBD"); // truncated sequence
    EXPECT_EQ(lumo::sanitizeUtf8("\xE0\x80\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"); // overlong
    EXPECT_EQ(lumo::sanitizeUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"); // surrogate
    EXPECT_EQ(lumo::sanitizeUtf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
    // The lengths are passed because a literal would otherwise end at its first zero byte. Zeros
    // are trimmed at the ends but kept between other characters.
    EXPECT_EQ(lumo::trimControlAndSpace(std::string("\0\t a b \0\0", 9)), "a b");
    EXPECT_EQ(lumo::trimControlAndSpace(std::string("a\0b", 3)), std::string("a\0b", 3));
    // The limit counts bytes, and a character that does not fit whole is dropped: four bytes do
    // not go into 3, "a" plus four fit exactly into 5, and with a limit of 4 just "a" remains.
    EXPECT_EQ(lumo::cutUtf8("\xF0\x9F\x98\x80z", 3), "");
    EXPECT_EQ(lumo::cutUtf8("a\xF0\x9F\x98\x80", 5), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(lumo::cutUtf8("a\xF0\x9F\x98\x80z", 4), "a");
}
