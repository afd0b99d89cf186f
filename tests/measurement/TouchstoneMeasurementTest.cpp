// A Touchstone file as a measurement: samples at the file's own frequencies (uneven, kHz to THz), either port
// of a two-port file, the verdict of its return loss, and the way back to ".dat" where the record can hold
// the sweep (and why not where it cannot).
#include "measurement/TouchstoneMeasurement.h"

#include "TempFolder.h"
#include "measurement/FileIO.h"
#include "measurement/LimitVerdict.h"
#include "measurement/MeasurementLoad.h"
#include "measurement/SweepCompare.h"
#include "measurement/TouchstoneReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace {

// Works on text in memory. EXPECT_TRUE does not stop the test, so a text that fails to parse is
// reported with the reader's message and yields a null pointer, which measurementOf passes on.
std::shared_ptr<const lumo::TouchstoneData> parse(std::string_view text, int ports)
{
    lumo::TouchstoneResult r = lumo::parseTouchstone(text, ports);
    EXPECT_TRUE(r) << r.message();
    return r ? std::make_shared<const lumo::TouchstoneData>(std::move(*r.data)) : nullptr;
}

// Parses with the given port count and not the one in the path, which is only a name handed over
// with the data: one-port texts use it too. On failure the test is marked failed but goes on with
// an empty TLVFile.
TLVFile measurementOf(std::string_view text, int ports, int port = 1)
{
    lumo::SourcedMeasurement m = lumo::measurementFromTouchstone(parse(text, ports), port, "/data/amp.s2p");
    EXPECT_TRUE(m.file) << m.reason;
    return m.file ? std::move(*m.file) : TLVFile{};
}

// Gives the standing wave ratio of a reflection magnitude: 0.1 gives 1.1 / 0.9 = 1.2222. The
// magnitude must stay below 1, where the divisor reaches zero.
double vswrOf(double magnitude)
{
    return (1 + magnitude) / (1 - magnitude);
}

// Two ports in dB, unevenly spaced: S11 is -20, -6.0206 and -40 dB, S22 -10, -3 and -14 dB.
constexpr std::string_view twoPortDb = "! amplifier\n"
                                       "# MHz S DB R 50\n"
                                       "100  -20 0   -1 0  -30 0  -10 90\n"
                                       "150  -6.0206 45  -1 0  -30 0  -3 0\n"
                                       "400  -40 180 -1 0  -30 0  -14 0\n";

// Binary mode keeps the line ends as given on every platform. The temporary stream is destroyed at
// the end of the statement, which closes the file before a test loads it.
void writeText(const std::string &path, std::string_view text)
{
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TEST(TouchstoneMeasurement, SamplesLieAtTheFilesOwnFrequenciesOfEitherPort)
{
    TLVFile lv = measurementOf(twoPortDb, 2);
    ASSERT_TRUE(lv.source);
    // Positions are in MHz while header2 below holds Hz, so the sample at 100 is the xMin of
    // 100e6.
    EXPECT_EQ(lv.source->positions, (std::vector<double>{100, 150, 400}));
    EXPECT_EQ(lv.source->port, 1);
    EXPECT_EQ(lv.dataHeader.dtfType, 1);
    EXPECT_EQ(lv.dataHeader.dataCount, 3);
    EXPECT_EQ(lv.header.modeType, 1); // opens in the VSWR view
    EXPECT_TRUE(std::isnan(lv.dataTrail.limit));
    EXPECT_DOUBLE_EQ(lv.header2.xMin, 100e6);
    EXPECT_DOUBLE_EQ(lv.header2.xMax, 400e6);
    // The centre is the middle of the range, (100 + 400) / 2 MHz, and not the middle sample at 150
    // MHz.
    EXPECT_DOUBLE_EQ(lv.header2.centerFreqinHz, 250e6);
    EXPECT_DOUBLE_EQ(lv.header2.spaninHz, 300e6);
    EXPECT_NEAR(lv.dtf_rl.values[0], -20, 1e-9);
    EXPECT_NEAR(lv.dtf_rl.values[1], -6.0206, 1e-9);
    EXPECT_NEAR(lv.vswr.values[0], vswrOf(0.1), 1e-5);
    // -6.0206 dB is a magnitude of 10^(-6.0206 / 20) = 0.5, hence 1.5 / 0.5 = 3.
    EXPECT_NEAR(lv.vswr.values[1], 3, 1e-4);
    EXPECT_NEAR(lv.vswr.values[2], vswrOf(0.01), 1e-5);
    // The values are signed, so the maximum is the strongest reflection and the minimum the best
    // match.
    EXPECT_NEAR(lv.dtf_rl.max, -6.0206, 1e-9);
    EXPECT_NEAR(lv.dtf_rl.min, -40, 1e-9);
    EXPECT_EQ(lumo::sweepFromMeasurement(lv).positions, lv.source->positions);
    EXPECT_TRUE(lumo::hasPortChoice(lv));
    EXPECT_EQ(lv.source->description(), "Touchstone 1.x, S11, DB, 50 \u03a9");

    // S22 replaces samples and traces; what the user set stays.
    lv.header2.title = "after repair";
    lv.dataTrail.limit = 1.5f;
    lv.markers[1].use = true;
    lv.markers[1].data.domainX = 150;
    ASSERT_TRUE(lumo::showTouchstonePort(lv, 2));
    EXPECT_EQ(lv.source->port, 2);
    EXPECT_EQ(lv.source->parameterName(), "S22");
    EXPECT_NEAR(lv.dtf_rl.values[0], -10, 1e-9);
    EXPECT_NEAR(lv.dtf_rl.values[1], -3, 1e-9);
    // S22 is the last pair of each record. Its -14 dB is a magnitude of 0.1995, which makes the
    // ratio about 1.4985.
    EXPECT_NEAR(lv.vswr.values[2], vswrOf(std::pow(10, -14 / 20.0)), 1e-5);
    EXPECT_EQ(lv.header2.title, "after repair");
    EXPECT_EQ(lv.dataTrail.limit, 1.5f);
    EXPECT_TRUE(lv.markers[1].use);
    EXPECT_EQ(lv.markers[1].data.domainX, 150);

    // A one-port file has no second port to show.
    TLVFile one = measurementOf("# MHz S RI\n100 0.1 0\n200 0.2 0\n", 1);
    EXPECT_FALSE(lumo::hasPortChoice(one));
    // A refused port must leave the shown one in place, so the source still says port 1 below.
    EXPECT_FALSE(lumo::showTouchstonePort(one, 2));
    EXPECT_EQ(one.source->port, 1);
    EXPECT_FALSE(
        lumo::measurementFromTouchstone(parse("# MHz S RI\n100 0.1 0\n200 0.2 0\n", 1), 2, "x.s1p").file);
}

TEST(TouchstoneMeasurement, AnyRangeFromKilohertzToTerahertzKeepsItsFrequencies)
{
    struct Case {
        const char *text;
        double firstHz;
        double lastHz;
    };
    // The same frequency is checked in two units: 100 kHz must give an xMin of 100e3 Hz and a
    // position of 0.1 MHz, and 1100 GHz an xMax of 1.1e12 Hz and a position of 1.1e6 MHz.
    const Case cases[] = {
        {"# kHz S MA\n100 0.5 0\n130 0.5 0\n500 0.5 0\n", 100e3, 500e3},
        {"# GHz S MA\n1 0.5 0\n10 0.5 0\n1100 0.5 0\n", 1e9, 1.1e12},
        {"# Hz S MA\n9000 0.5 0\n9000000000 0.5 0\n", 9e3, 9e9},
    };
    for (const Case &c : cases) {
        const TLVFile lv = measurementOf(c.text, 1);
        EXPECT_DOUBLE_EQ(lv.header2.xMin, c.firstHz) << c.text;
        EXPECT_DOUBLE_EQ(lv.header2.xMax, c.lastHz) << c.text;
        EXPECT_DOUBLE_EQ(lv.source->positions.front(), c.firstHz / 1e6) << c.text;
        EXPECT_DOUBLE_EQ(lv.source->positions.back(), c.lastHz / 1e6) << c.text;
    }
}

TEST(TouchstoneMeasurement, JudgesReturnLossAsReflectionAtTheSamplesOwnFrequencies)
{
    TLVFile lv = measurementOf(twoPortDb, 2);
    // 20 log10 |S11|: closer to 0 dB is worse, so -6 dB at 150 MHz breaks a -10 dB limit.
    const lumo::LimitVerdict rl = lumo::judge(lv, lumo::JudgedTrace::ReturnLoss, -10);
    EXPECT_EQ(rl.verdict, lumo::Verdict::Fail);
    ASSERT_TRUE(rl.worst);
    EXPECT_EQ(rl.worst->index, 1u);
    EXPECT_DOUBLE_EQ(rl.worst->x, 150);
    // Of -20, -6.0206 and -40 dB only the middle one lies above -10 dB, so there is one excursion
    // and it begins at the worst sample.
    ASSERT_EQ(rl.excursions.size(), 1u);
    EXPECT_DOUBLE_EQ(rl.excursions[0].first.x, 150);

    const lumo::LimitVerdict vswr = lumo::judge(lv, lumo::JudgedTrace::Vswr, 1.5);
    ASSERT_TRUE(vswr.worst);
    EXPECT_DOUBLE_EQ(vswr.worst->x, 150);
    // The largest ratio is 3, so a limit of 4 is kept where 1.5 was exceeded.
    EXPECT_EQ(lumo::judge(lv, lumo::JudgedTrace::Vswr, 4).verdict, lumo::Verdict::Pass);
}

TEST(TouchstoneMeasurement, GoesToDatOnlyWhereTheRecordHoldsItAndSaysWhyNot)
{
    TLVFile even = measurementOf("# MHz S MA\n1000 0.1 0\n1500 0.5 0\n2000 0.2 0\n", 1);
    even.header2.title = "feeder";
    even.header2.subTitle = "sector 2";
    even.dataTrail.limit = 1.8f;
    even.markers[3].use = true;
    even.markers[3].data.domainX = 1500;
    const lumo::MeasurementFit fit = lumo::measurementForDat(even);
    ASSERT_TRUE(fit.file) << fit.reason;
    // The converted measurement drops its Touchstone source, so the positions read back further
    // down must be rebuilt from what the ".dat" record holds.
    EXPECT_FALSE(fit.file->source);

    lumo::test::TempFolder folder;
    TLVFile copy = *fit.file;
    copy.saveToFile(folder.path("feeder.dat"));
    TLVFile back;
    // The loader returns an optional error text: an empty one means that the file was read.
    ASSERT_FALSE(lumo::loadMeasurementFile(back, folder.path("feeder.dat")));
    EXPECT_EQ(lumo::sweepFromMeasurement(back).positions, (std::vector<double>{1000, 1500, 2000}));
    EXPECT_NEAR(back.vswr.values[1], 3, 1e-5);
    EXPECT_EQ(back.header2.title, "feeder");
    EXPECT_EQ(back.header2.subTitle, "sector 2");
    EXPECT_EQ(back.dataTrail.limit, 1.8f);
    EXPECT_EQ(back.header.modeType, 1);
    EXPECT_TRUE(back.markers[3].use);
    EXPECT_EQ(back.markers[3].data.domainX, 1500);

    struct Case {
        const char *text;
        const char *says;
    };
    // The first sweep steps by 50 and then by 250 MHz. The second steps by 549.5 GHz twice, so its
    // spacing is even and the refusal has to come from the frequency range.
    const Case refused[] = {
        {"# MHz S MA\n100 0.1 0\n150 0.5 0\n400 0.2 0\n", "evenly spaced"},
        {"# GHz S MA\n1 0.5 0\n550.5 0.5 0\n1100 0.5 0\n", "4.29 GHz"},
    };
    for (const Case &c : refused) {
        const lumo::MeasurementFit no = lumo::measurementForDat(measurementOf(c.text, 1));
        EXPECT_FALSE(no.file) << c.text;
        EXPECT_NE(no.reason.find(c.says), std::string::npos) << no.reason;
    }
}

TEST(TouchstoneMeasurement, LoadsByExtensionAndNamesTheFaultyLine)
{
    lumo::test::TempFolder folder;
    writeText(folder.path("cable.s1p"), "# MHz S RI R 50\n100 0.1 0\n200 0.2 0.1\n");
    writeText(folder.path("bad.s1p"), "# MHz S RI R 50\n100 0.1 0\n90 0.2 0.1\n");
    writeText(folder.path("one.s1p"), "# MHz S RI R 50\n100 0.1 0\n");
    // One record more than the 65535 that the error names. The frequencies rise by 1 Hz each time,
    // so the rule on rising order cannot refuse the file first.
    std::string many = "# Hz S RI\n";
    for (int i = 1; i <= 65536; ++i)
        many += std::to_string(i) + " 0.1 0\n";
    writeText(folder.path("many.s1p"), many);

    TLVFile lv;
    ASSERT_EQ(lumo::loadMeasurementFile(lv, folder.path("cable.s1p")), std::nullopt);
    ASSERT_TRUE(lv.source);
    EXPECT_EQ(lv.fileName, folder.path("cable.s1p"));
    EXPECT_EQ(lv.source->fileName, folder.path("cable.s1p"));
    EXPECT_EQ(lv.data.size(), 2u);
    // A single frequency is a sweep of one reading.
    TLVFile one;
    ASSERT_EQ(lumo::loadMeasurementFile(one, folder.path("one.s1p")), std::nullopt);
    ASSERT_EQ(one.data.size(), 1u);
    EXPECT_NEAR(one.data[0], 1.1 / 0.9, 1e-5); // VSWR of |S11| 0.1
    EXPECT_EQ(one.source->positions, std::vector<double>{100.0});
    EXPECT_DOUBLE_EQ(one.header2.xMin, 100e6);
    EXPECT_DOUBLE_EQ(one.header2.spaninHz, 0);

    struct Case {
        const char *name;
        const char *says;
    };
    const Case cases[] = {
        {"bad.s1p", "line 3"},
        {"many.s1p", "at most 65535"},
        {"missing.s1p", "No such file"},
    };
    for (const Case &c : cases) {
        TLVFile failed;
        const std::optional<std::string> why = lumo::loadMeasurementFile(failed, folder.path(c.name));
        ASSERT_TRUE(why) << c.name;
        EXPECT_NE(why->find(c.says), std::string::npos) << c.name << ": " << *why;
    }
}

TEST(TouchstoneMeasurement, NearestPositionStaysWithinHalfAStepOfTheSamples)
{
    const std::vector<double> p{100, 150, 400};
    struct Case {
        double x;
        std::optional<std::size_t> index;
    };
    // Between samples the borders are the midpoints 125 and 275, and the tie at 125 goes to the
    // lower index. Outside them, half of the neighbouring step is allowed: 50 / 2 below 100 gives
    // 75, and 250 / 2 above 400 gives 525. NaN matches no sample.
    const Case cases[] = {
        {100, 0},
        {124.9, 0},
        {125, 0},
        {125.1, 1},
        {275.1, 2},
        {400, 2},
        {524.9, 2},
        {525.1, {}},
        {75.1, 0},
        {74.9, {}},
        {std::numeric_limits<double>::quiet_NaN(), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lumo::nearestPosition(p, c.x), c.index) << c.x;
    EXPECT_EQ(lumo::nearestPosition({}, 1), std::nullopt);
}

// A ".dat" frequency sweep's return loss is positive (derived from VSWR), a Touchstone sweep's 20 log10 |S|:
// compared with each other, the other sweep is read in the main sweep's convention, so an identical match
// differs by nothing.
TEST(TouchstoneMeasurement, ComparedSweepsShareTheMainSweepsReturnLossSign)
{
    const TLVFile touch = measurementOf("# MHz S MA\n1000 0.1 0\n1500 0.5 0\n2000 0.2 0\n", 1);
    const lumo::MeasurementFit dat = lumo::measurementForDat(touch);
    ASSERT_TRUE(dat.file);
    const lumo::Sweep datSweep = lumo::sweepFromMeasurement(*dat.file);
    const lumo::Sweep touchSweep = lumo::sweepFromMeasurement(touch);
    EXPECT_TRUE(datSweep.returnLossPositive);
    EXPECT_FALSE(touchSweep.returnLossPositive);
    // Worked back from the VSWR of 3: the magnitude is (3 - 1) / (3 + 1) = 0.5, which is 6.0206 dB
    // without the sign. The wider tolerance allows for this detour.
    EXPECT_NEAR(datSweep.returnLoss[1], 6.0206, 1e-3);
    EXPECT_NEAR(touchSweep.returnLoss[1], -6.0206, 1e-6);

    struct Case {
        const lumo::Sweep *main;
        const lumo::Sweep *other;
    };
    // Alignment is tried in both directions, and once where the two conventions already agree and
    // no sign may change.
    const Case cases[] = {{&datSweep, &touchSweep}, {&touchSweep, &datSweep}, {&touchSweep, &touchSweep}};
    for (const Case &c : cases) {
        const lumo::Sweep aligned = lumo::withReturnLossOf(*c.other, *c.main);
        EXPECT_EQ(aligned.returnLossPositive, c.main->returnLossPositive);
        const lumo::SweepDifference d = lumo::difference(*c.main, aligned, lumo::SweepTrace::ReturnLoss);
        // Without the alignment, the samples at 1500 MHz would differ by 6.0206 - (-6.0206) =
        // 12.04 dB in the mixed pairs.
        for (const double v : d.values)
            EXPECT_NEAR(v, 0, 1e-3);
    }
}
