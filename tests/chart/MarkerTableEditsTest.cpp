/*
 * Checks the rules for text typed into the marker table, with no window involved. A sweep gives
 * the allowed range, and typedPosition reads the text, clamps it to that range, rounds to
 * hundredths and falls back on the present value when there is no finite number. positionText goes
 * the other way, and both follow the default locale, which one test swaps for a while.
 */
#include "chart/MarkerTableEdits.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

SweepGeometry distanceSweep(double startDistance, double distance)
{
    SweepGeometry g;
    g.kind = SweepKind::Distance;
    g.sampleCount = 501;
    g.startDistance = startDistance;
    g.distance = distance;
    return g;
}

// Centre and span are in Hz while positions are typed in MHz, so 1.5e9 and 1e9 allow 1000 to 2000.
SweepGeometry frequencySweep(double centerHz, double spanHz)
{
    SweepGeometry g;
    g.kind = SweepKind::Frequency;
    g.sampleCount = 517;
    g.centerFreqHz = centerHz;
    g.spanHz = spanHz;
    return g;
}

TEST(MarkerTableEdits, TypedPositionsAreBoundedThenRounded)
{
    const struct {
        SweepGeometry sweep;
        const char *text;
        double present;
        double expected;
    } cases[] = {
        {distanceSweep(0, 120), "12.346", 60, 12.35},
        {distanceSweep(0, 120), "99999", 60, 120},
        {distanceSweep(0, 120), "-4", 60, 0},
        {distanceSweep(0, 120), "abc", 37.5, 37.5}, // no number: the old position stays
        {distanceSweep(0, 120), "", 37.5, 37.5},
        {distanceSweep(0, 120), "1e400", 37.5, 37.5}, // not a finite number
        {distanceSweep(0, 120), " 7.125 ", 60, 7.12}, // ties to even on the hundredths
        {distanceSweep(20, 120), "5", 60, 20},        // distances count from the start of the cable
        {distanceSweep(20, 120), "130", 60, 120},
        {frequencySweep(1.5e9, 1e9), "500", 1500, 1000},
        {frequencySweep(1.5e9, 1e9), "2500", 1500, 2000},
        {frequencySweep(1.5e9, 1e9), "1234.567", 1500, 1234.57},
        {frequencySweep(1.85e9, 12345), "0", 1850, 1849.99}, // start 1849.9938 MHz rounds to 1849.99
    };
    for (const auto &c : cases) {
        const double v = typedPosition(QString::fromLatin1(c.text), typedPositionRange(c.sweep), c.present);
        EXPECT_DOUBLE_EQ(v, c.expected) << c.text;
    }
}

TEST(MarkerTableEdits, PositionsUseTheLocaleDecimalSeparator)
{
    // Taken before the default is swapped, and put back by hand below. The checks in between are
    // EXPECT, because a failed ASSERT would return early and leave German set for later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(typedPosition("12,346", typedPositionRange(distanceSweep(0, 120)), 0), 12.35);
    EXPECT_EQ(positionText(1234.5), "1234,50");
    QLocale::setDefault(saved);
    EXPECT_EQ(positionText(1234.5), "1234.50");
    EXPECT_EQ(positionText(0.000004), "0.00");
    EXPECT_EQ(positionText(-0.125), "-0.12");
}

TEST(MarkerTableEdits, ReferenceCellsNameAMarkerNumber)
{
    // The leading letter need not be M, as D5 gives 5, but a number must follow it.
    const struct {
        const char *text;
        std::optional<int> expected;
    } cases[] = {
        {"M3", 3}, {"M15", 15}, {"D5", 5}, {"M", std::nullopt}, {"", std::nullopt}, {"Mx", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(referenceFromCell(QString::fromLatin1(c.text)), c.expected) << c.text;
}

} // namespace
