/*
 * Checks how sweeps are made from Touchstone text and from measurement records, and how a sweep
 * becomes a record again. Text passes through parseTouchstone and sweepFromTouchstone; a TLVFile
 * needs its header2 and traces filled before sweepFromMeasurement can read it. The way back,
 * measurementFromSweep, gives either a file or a reason, and a file it gives is saved and loaded
 * to show that the values survive.
 */
#include "measurement/Sweep.h"

#include "measurement/TLVFile.h"
#include "measurement/TouchstoneReader.h"
#include "measurement/Traces.h"

#include <gtest/gtest.h>

#include <cmath>

// A magnitude of 0.5 gives 20 log10(0.5) = -6.02 dB and a VSWR of 1.5 / 0.5 = 3. The steps of 50
// and 250 MHz make the sweep uneven.
TEST(Sweep, TouchstoneGivesReturnLossAndVswrAtItsOwnFrequencies)
{
    const lumo::TouchstoneResult r = lumo::parseTouchstone("# MHz S MA\n100 0.5 0\n150 0.1 45\n400 0 0\n", 1);
    ASSERT_TRUE(r) << r.message();
    const lumo::Sweep s = lumo::sweepFromTouchstone(*r.data);
    EXPECT_EQ(s.domain, lumo::SweepDomain::Frequency);
    EXPECT_EQ(s.positions, (std::vector<double>{100, 150, 400}));
    EXPECT_NEAR(s.returnLoss[0], -6.0206, 1e-4);
    EXPECT_NEAR(s.returnLoss[1], -20, 1e-9);
    EXPECT_EQ(s.returnLoss[2], -200); // a perfect match stays finite
    EXPECT_NEAR(s.vswr[0], 3, 1e-5);
    EXPECT_NEAR(s.vswr[1], 1.1 / 0.9, 1e-5);
    EXPECT_FALSE(s.evenlySpaced());
}

TEST(Sweep, MeasurementSamplesLieEvenlyAcrossTheirRange)
{
    TLVFile file;
    file.dataHeader.dtfType = 1;
    // The centre is in kHz but the span in Hz: 1850 MHz with 150 MHz to either side gives 1700 to
    // 2000.
    file.dataHeader.centerFreq = 1850000;
    file.dataHeader.span = 300000000;
    file.data = {1.5f, 1.2f, 2.0f};
    file.header2 = TLVFileHeader2::derive(file.header, file.dataHeader);
    lumo::buildTraces(1, file.data, file.vswr, file.dtf_rl);
    const lumo::Sweep s = lumo::sweepFromMeasurement(file);
    EXPECT_EQ(s.positions, (std::vector<double>{1700, 1850, 2000}));
    EXPECT_EQ(s.vswr, file.vswr.values);
    EXPECT_EQ(s.returnLoss, file.dtf_rl.values);
}

// A sweep goes into a measurement file when the record can hold it, and says why not otherwise.
TEST(Sweep, FitsAMeasurementFileOnlyWhenTheRecordCanHoldIt)
{
    lumo::Sweep even;
    even.positions = {1000, 1500, 2000};
    even.vswr = {1.5, 1.2, 2.0};
    even.returnLoss = {-14, -20.8, -9.5};
    lumo::MeasurementFit fit = lumo::measurementFromSweep(even);
    ASSERT_TRUE(fit.file) << fit.reason;
    EXPECT_EQ(fit.file->dataHeader.centerFreq, 1500000u);
    EXPECT_EQ(fit.file->dataHeader.span, 1000000000u);
    EXPECT_EQ(fit.file->dataHeader.dataCount, 3);
    EXPECT_EQ(lumo::sweepFromMeasurement(*fit.file).positions, even.positions);
    std::vector<std::uint8_t> bytes;
    fit.file->saveToStream(bytes);
    TLVFile back;
    EXPECT_TRUE(back.loadFromStream(bytes));
    EXPECT_FLOAT_EQ(back.data[1], 1.2f);

    struct Case {
        std::vector<double> positions;
        const char *says;
    };
    // The second case spans 5 GHz, and 5000000000 Hz does not fit in 32 bits.
    const Case cases[] = {
        {{1000, 1100, 2000}, "evenly spaced"},
        {{1000, 3500, 6000}, "4.29 GHz"},
        {{1000}, "at least 2"},
    };
    for (const Case &c : cases) {
        lumo::Sweep s;
        s.positions = c.positions;
        s.vswr.assign(c.positions.size(), 1.5);
        s.returnLoss.assign(c.positions.size(), -14);
        fit = lumo::measurementFromSweep(s);
        EXPECT_FALSE(fit.file);
        EXPECT_NE(fit.reason.find(c.says), std::string::npos) << fit.reason;
    }
    lumo::Sweep big;
    // One point more than the 65535 named in the reason. Steps of 0.001 MHz keep the span near
    // 65.5 MHz, so the count alone is the obstacle.
    big.positions.resize(65536);
    for (std::size_t i = 0; i < big.positions.size(); ++i)
        big.positions[i] = 1000 + 0.001 * static_cast<double>(i);
    big.vswr.assign(big.positions.size(), 1.5);
    big.returnLoss.assign(big.positions.size(), -14);
    fit = lumo::measurementFromSweep(big);
    EXPECT_NE(fit.reason.find("65535"), std::string::npos) << fit.reason;
}
