/*
 * Feeds short texts to parseTouchstone and checks either the complex samples it returns or the
 * line number and wording of its error. The second argument is the port count that a file name
 * would supply; with 0 the text has to state it by keyword. Most checks run through tables, so a
 * new form or fault is one more row. The port count itself is tested apart, on bare names. No
 * state is shared, so the tests can run in any order.
 */
#include "measurement/TouchstoneReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using lumo::parseTouchstone;

namespace {

constexpr double tolerance = 1e-9;

// Builds the expected value from magnitude and angle. It is rounded: 0.1 at 90 degrees has a real
// part near 6e-18 and not 0, so callers compare by the size of the difference.
std::complex<double> polarDeg(double magnitude, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return {magnitude * std::cos(a), magnitude * std::sin(a)};
}

} // namespace

// Every form of the option line gives the same two points: |S11| 0.5 at 0 degrees, 0.1 at 90 degrees.
TEST(TouchstoneReader, ReadsEveryOptionLineForm)
{
    struct Case {
        const char *text;
        double firstHz;
        double z0;
    };
    // Words may come in any order and case, and missing ones fall back to GHz, S, MA and 50 ohms,
    // so a bare 0.1 is 100 MHz. In dB, -6.0206 and -20 are the magnitudes 0.5 and 0.1. The second
    // option line of the last case is ignored: 200 is still in MHz and z0 stays 50.
    const Case cases[] = {
        {"# MHz S RI R 50\n100 0.5 0\n200 0 0.1\n", 100e6, 50},
        {"# mhz s ma r 75\n100 0.5 0\n200 0.1 90\n", 100e6, 75},
        {"# GHz S DB R 50\n0.1 -6.0205999132796 0\n0.2 -20 90\n", 100e6, 50},
        {"# kHz S MA\n100000 0.5 0\n200000 0.1 90\n", 100e6, 50},
        {"# Hz RI\n100e6 0.5 0\n2.0E+08 0 0.1\n", 100e6, 50},
        {"! no option line: GHz, S, MA, 50 ohms\n0.1 0.5 0\n0.2 0.1 90\n", 100e6, 50},
        {"# R 50 RI MHz\n  100\t0.5  0 ! comment after data\r\n200 0 0.1\r\n", 100e6, 50},
        {"! header\n# MHz S RI R 50\n! between\n100 0.5 0\n# GHz S DB R 10\n200 0 0.1\n", 100e6, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const lumo::TouchstoneResult r = parseTouchstone(c.text, 1);
        ASSERT_TRUE(r) << r.message();
        ASSERT_EQ(r.data->frequencyHz.size(), 2u);
        EXPECT_NEAR(r.data->frequencyHz[0], c.firstHz, 1e-3);
        EXPECT_NEAR(r.data->frequencyHz[1], 2 * c.firstHz, 1e-3);
        EXPECT_DOUBLE_EQ(r.data->z0, c.z0);
        EXPECT_NEAR(std::abs(r.data->s11[0] - polarDeg(0.5, 0)), 0, 1e-9);
        EXPECT_NEAR(std::abs(r.data->s11[1] - polarDeg(0.1, 90)), 0, 1e-9);
    }
}

// A two-port record here is nine numbers, a frequency and four pairs, and may run over several
// lines: the second one is split 3 + 4 + 2. The next row starts at 1 GHz, below the 2 GHz before
// it, and this drop ends the network data. In a one-port file such a drop is an error.
TEST(TouchstoneReader, TwoPortVersion1TakesS11AndS22AndStopsAtNoiseData)
{
    // S11 S21 S12 S22 on one line, then on continuation lines; then noise parameters (5 values, lower f).
    const char *text = "# GHz S RI R 50\n"
                       "1 0.1 0.2  0.9 0  0.9 0  0.3 0.4\n"
                       "2 0.2 0.1\n  0.8 0 0.8 0\n 0.4 0.3\n"
                       "1 2.5 0.4 30 0.1\n";
    const lumo::TouchstoneResult r = parseTouchstone(text, 2);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(r.data->ports, 2);
    ASSERT_EQ(r.data->s11.size(), 2u);
    EXPECT_NEAR(std::abs(r.data->s11[1] - std::complex<double>(0.2, 0.1)), 0, tolerance);
    ASSERT_EQ(r.data->s22.size(), 2u);
    EXPECT_NEAR(std::abs(r.data->s22[0] - std::complex<double>(0.3, 0.4)), 0, tolerance);
    EXPECT_NEAR(std::abs(r.data->s22[1] - std::complex<double>(0.4, 0.3)), 0, tolerance);
}

TEST(TouchstoneReader, ReadsVersion2OneAndTwoPortFiles)
{
    // The impedance of 75 must win over the 50 of the option line, the bracketed words inside the
    // information block must not be taken for a keyword, and reading must stop at [End].
    const char *onePort = "[Version] 2.0\n# MHz S MA R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
                          "[Reference] 75\n[Begin Information]\nanything [at all]\n[End Information]\n"
                          "[Network Data]\n100 0.5 0\n200 0.1 90\n[End]\ntrailing text is ignored\n";
    lumo::TouchstoneResult r = parseTouchstone(onePort, 0);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(r.data->version, 2);
    EXPECT_DOUBLE_EQ(r.data->z0, 75);
    EXPECT_NEAR(std::abs(r.data->s11[1] - polarDeg(0.1, 90)), 0, tolerance);

    // 21_12 order and a lower-triangle matrix put S22 last either way.
    for (const char *layout :
         {"[Two-Port Data Order] 21_12\n", "[Two-Port Data Order] 12_21\n[Matrix Format] Lower\n"}) {
        SCOPED_TRACE(layout);
        const bool lowerMatrix = std::string(layout).find("Lower") != std::string::npos;
        // The two impedances, one for each port, stand on separate lines. A lower triangle leaves
        // out S12, so its record has three pairs instead of four. The noise row must not be read
        // as a second sample.
        const std::string twoPort =
            std::string("[Version] 2.0\n# Hz S RI R 50\n[Number of Ports] 2\n") + layout +
            "[Number of Frequencies] 1\n[Reference] 50\n 50\n[Network Data]\n" +
            (lowerMatrix ? "1e9 0.1 0.2 0.9 0 0.3 0.4\n" : "1e9 0.1 0.2 0.9 0 0.9 0 0.3 0.4\n") +
            "[Noise Data]\n1e9 2.5 0.4 30 0.1\n[End]\n";
        r = parseTouchstone(twoPort, 0);
        ASSERT_TRUE(r) << r.message();
        EXPECT_NEAR(std::abs(r.data->s11[0] - std::complex<double>(0.1, 0.2)), 0, tolerance);
        EXPECT_NEAR(std::abs(r.data->s22[0] - std::complex<double>(0.3, 0.4)), 0, tolerance);
    }
}

TEST(TouchstoneReader, KeepsUnevenSpacingAndGigahertzToTerahertzRanges)
{
    const lumo::TouchstoneResult r =
        parseTouchstone("# GHz S DB\n1 -10 0\n1.5 -12 0\n40 -15 0\n1000 -20 0\n", 1);
    ASSERT_TRUE(r) << r.message();
    ASSERT_EQ(r.data->frequencyHz.size(), 4u);
    // The gaps are 0.5, 38.5 and 960 GHz: frequencies have to rise, but need no fixed step.
    EXPECT_DOUBLE_EQ(r.data->frequencyHz[2], 40e9);
    EXPECT_DOUBLE_EQ(r.data->frequencyHz[3], 1e12);
    EXPECT_NEAR(20 * std::log10(std::abs(r.data->s11[3])), -20, 1e-9);
}

// A malformed file yields no data and an error that names its line.
TEST(TouchstoneReader, RejectsMalformedFilesNamingTheLine)
{
    struct Case {
        const char *text;
        int ports;
        int line;
        const char *says;
    };
    const Case cases[] = {
        {"# MHz S RI\n100 0.5 0\n100 0.4 0\n", 1, 3, "does not lie above"},
        {"# MHz S RI\n200 0.5 0\n100 0.4 0\n", 1, 3, "does not lie above"},
        {"# MHz S RI\n100 0.5 0 200 0.4 0\n", 1, 2, "more values on the line"},
        {"# MHz S RI\n100 0.5\n", 1, 2, "holds 2 of its 3"},
        {"# MHz S RI\n100 0.5 x\n", 1, 2, "not a number"},
        {"# MHz S RI\n100 0.5 nan\n", 1, 2, "not a number"},
        {"# MHz Z RI\n100 0.5 0\n", 1, 1, "only S parameters"},
        {"# MHz S XY\n100 0.5 0\n", 1, 1, "unknown word"},
        {"# MHz S RI R -5\n100 0.5 0\n", 1, 1, "positive"},
        {"# MHz S RI\n", 1, 0, "no network data"},
        {"", 1, 0, "no network data"},
        {"# MHz S RI\n100 0.5 0\n", 0, 0, ".s<ports>p"},
        {"# MHz S RI\n[Number of Ports] 1\n100 0.5 0\n", 1, 2, "version 1"},
        {"[Version] 3.0\n", 0, 1, "not read"},
        {"[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n[Number of Frequencies] 1\n[Network Data]\n", 0, 5,
         "Two-Port Data Order"},
        {"[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Number of Frequencies] 2\n[Network Data]\n100 0.5 "
         "0\n[End]\n",
         0, 7, "says 2"},
        {"[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n100 0.5 "
         "0\n",
         0, 0, "without [End]"},
        {"[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Bogus] 1\n", 0, 4, "unknown keyword"},
        {"[Version] 2.0\n# MHz S RI\n[Number of Ports] 0\n", 0, 3, "whole number"},
        {"[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n[Reference] 50\n[Network Data]\n", 0, 5,
         "one impedance"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const lumo::TouchstoneResult r = parseTouchstone(c.text, c.ports);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.errorLine, c.line) << r.message();
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.message();
    }
}

TEST(TouchstoneReader, PortsComeFromTheExtension)
{
    // 0 means that the name gives no port count, as with a missing number or s0p. Case does not
    // matter, and several digits form one number. A ".ts" name is accepted although it holds no
    // number.
    EXPECT_EQ(lumo::touchstonePortsFromName("/a/b/cable.s1p"), 1);
    EXPECT_EQ(lumo::touchstonePortsFromName("AMP.S2P"), 2);
    EXPECT_EQ(lumo::touchstonePortsFromName("net.s12p"), 12);
    EXPECT_EQ(lumo::touchstonePortsFromName("sweep.dat"), 0);
    EXPECT_EQ(lumo::touchstonePortsFromName("x.sp"), 0);
    EXPECT_EQ(lumo::touchstonePortsFromName("x.s0p"), 0);
    EXPECT_TRUE(lumo::isTouchstoneName("file.ts"));
    EXPECT_FALSE(lumo::isTouchstoneName("file.dat"));
}

// A file may start with a UTF-8 byte-order mark, before a comment, an option line or a keyword.
TEST(TouchstoneReader, SkipsAByteOrderMark)
{
    // If the mark were left in place, the '#', '!' or '[' behind it would not be the first
    // character of its line. The second text falls back to MA, where 0.5 at 0 degrees equals 0.5 +
    // 0i, so one expected value fits all three.
    for (const char *text : {"\xEF\xBB\xBF# MHz S RI\n100 0.5 0\n", "\xEF\xBB\xBF! made by hand\n100 0.5 0\n",
                             "\xEF\xBB\xBF[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n"
                             "[Number of Frequencies] 1\n[Network Data]\n100 0.5 0\n[End]\n"}) {
        SCOPED_TRACE(text);
        const lumo::TouchstoneResult r = parseTouchstone(text, 1);
        ASSERT_TRUE(r) << r.message();
        EXPECT_NEAR(std::abs(r.data->s11[0] - std::complex<double>(0.5, 0)), 0, tolerance);
    }
    // Only at the very start: elsewhere the same bytes are no number.
    const lumo::TouchstoneResult inside = parseTouchstone("# MHz S RI\n\xEF\xBB\xBF"
                                                          "100 0.5 0\n",
                                                          1);
    // The literal above is split after the mark because a hex escape takes in every hex digit that
    // follows: the 100 would become part of the last byte.
    EXPECT_FALSE(inside);
    EXPECT_EQ(inside.errorLine, 2);
}

// Samples whose size no network has, and option lines that would change the meaning of data already read,
// are refused with their line.
TEST(TouchstoneReader, RefusesSamplesOutOfRangeAndLateOptionLines)
{
    struct Case {
        const char *text;
        int ports;
        int line;
        const char *says;
    };
    // What counts is the magnitude: 400 dB would be 1e20. The word inf is refused as no number,
    // before its size matters. The late option lines are refused because the data above them was
    // already read with the defaults; after an earlier option line they would be ignored.
    const Case cases[] = {
        {"# GHz S MA\n1 0.5 0\n2 1e308 0\n", 1, 3, "S11 is out of range"},
        {"# GHz S RI\n1 1e300 1e300\n", 1, 2, "S11 is out of range"},
        {"# GHz S DB\n1 1000 0\n", 1, 2, "S11 is out of range"},
        {"# GHz S DB\n1 -10 0 0 0 0 0 400 0\n", 2, 2, "S22 is out of range"},
        {"# GHz S RI\n1 0.1 0 0 0 0 0 1e300 0\n", 2, 2, "S22 is out of range"},
        {"# GHz S RI\n1 0.1 0 0 0 0 0 0.2 inf\n", 2, 2, "not a number"},
        {"1 0.5 0\n# MHz S RI\n2 0.5 0\n", 1, 2, "option line comes after the data"},
        {"! defaults so far\n1 0.5 0\n# Hz S DB\n", 1, 3, "option line comes after the data"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const lumo::TouchstoneResult r = parseTouchstone(c.text, c.ports);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.errorLine, c.line) << r.message();
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.message();
    }
    // Reflection gain of an active network is still read.
    const lumo::TouchstoneResult gain = parseTouchstone("# GHz S DB\n1 12 0 0 0 0 0 30 0\n", 2);
    ASSERT_TRUE(gain) << gain.message();
    // 30 dB is a magnitude of 31.6, well above 1 and still accepted.
    EXPECT_NEAR(std::abs(gain.data->s22[0]), std::pow(10.0, 30.0 / 20), 1e-9);
}

// A line longer than any record is refused at once, whatever follows; a long comment costs nothing.
TEST(TouchstoneReader, RefusesAnOverlongLineAndSkipsLongComments)
{
    std::string text = "# MHz S RI\n100 0.5 0\n";
    text.append(lumo::maxTouchstoneLineBytes + 1, ' ');
    text += "200 0.5 0\n";
    const lumo::TouchstoneResult r = parseTouchstone(text, 1);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.errorLine, 3) << r.message();
    EXPECT_NE(r.error.find("longer than"), std::string::npos) << r.message();

    // Only the part before the '!' counts towards the limit. The comment is three times as long as
    // a line may be, and the record after its CRLF must still be found.
    const std::string comment =
        "# MHz S RI\n100 0.5 0 !" + std::string(3 * lumo::maxTouchstoneLineBytes, 'x') + "\r\n200 0.5 0\n";
    const lumo::TouchstoneResult commented = parseTouchstone(comment, 1);
    ASSERT_TRUE(commented) << commented.message();
    EXPECT_EQ(commented.data->frequencyHz.size(), 2u);
}

// The port count is the number the extension says, written as it is said.
TEST(TouchstoneReader, LeadingZerosNameNoPortCount)
{
    // Plain conversion of the digits would give 1 and 2 here, so a leading zero has to be refused
    // by a rule of its own. The zero in s10p does not lead and is kept.
    EXPECT_EQ(lumo::touchstonePortsFromName("cable.s01p"), 0);
    EXPECT_EQ(lumo::touchstonePortsFromName("amp.s02p"), 0);
    EXPECT_EQ(lumo::touchstonePortsFromName("net.s10p"), 10);
    EXPECT_FALSE(lumo::isTouchstoneName("cable.s01p"));
}
