// Comparing a chart window's sweep with others: choosing overlays from open windows and files, refusing
// another domain, the difference toggle, the readings at a marker, and saving only the window's own file.
#include "ChartFixture.h"

#include "chart/CompareDialog.h"
#include "chart/OverlayReadings.h"

#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

using namespace lumo::test;

namespace {

// The windows are given pointers to this fixture's options and host. Tests keep the windows as
// locals, so they are gone before the members they point to.
class Compare : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.init();
        options.ribbonMode = false;
    }

    std::unique_ptr<TfPelochildFrm> open(const MeasurementRecipe &sweep, const QString &name)
    {
        // The recipe is left in dir as a file of this name, so a test can add the same sweep again
        // by its path.
        auto w =
            std::make_unique<TfPelochildFrm>(nullptr, loadMeasurement(sweep, dir, name), &options, &host);
        w->resize(900, 520);
        return w;
    }

    // A distance sweep of equal samples: a reading or difference has one known value wherever it
    // is taken, and distance, in metres, alone decides where the sweep ends.
    static MeasurementRecipe feeder(float level, int distance = 100)
    {
        MeasurementRecipe s;
        s.samples.assign(1001, level);
        s.distance = distance;
        return s;
    }

    static MeasurementRecipe antenna()
    {
        MeasurementRecipe s;
        s.dtfType = 1;
        s.modeType = 1;
        s.samples.assign(201, 1.2f);
        return s;
    }

    QTemporaryDir dir;
    TRenderOption options;
    FakeHost host;
};

} // namespace

TEST_F(Compare, DialogTakesSweepsOfTheSameDomainOnlyAndAtMostFour)
{
    auto main = open(feeder(-30), QStringLiteral("main.dat"));
    auto other = open(feeder(-25, 80), QStringLiteral("visit.dat"));
    auto vswr = open(antenna(), QStringLiteral("antenna.dat"));
    const QString touchstone = dir.filePath(QStringLiteral("band.s1p"));
    {
        QFile f(touchstone);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# MHz S RI R 50\n100 0.1 0\n200 0.1 0\n");
    }

    lumo::CompareDialog dialog;
    // edit() returns only when the dialog is closed, so the steps on the open dialog are
    // registered before the call, and they have to end in accept() or reject().
    whenModal([&](QWidget *) {
        EXPECT_TRUE(dialog.addWindow(other.get()).isEmpty());
        // A frequency sweep (a window or a Touchstone file) cannot go over a distance sweep.
        EXPECT_EQ(dialog.addWindow(vswr.get()),
                  QStringLiteral("A frequency sweep cannot be compared with a distance sweep."));
        EXPECT_FALSE(dialog.addFile(touchstone).isEmpty());
        // A file that is no sweep says which and why.
        EXPECT_TRUE(dialog.addFile(dir.filePath(QStringLiteral("missing.dat"))).startsWith("missing.dat: "));
        // The window added above and these three make four, the most a chart takes. Repeats of one
        // file are not refused, so the next add fails on the limit alone.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(dialog.addFile(dir.filePath(QStringLiteral("visit.dat"))).isEmpty());
        EXPECT_EQ(dialog.addWindow(other.get()), QStringLiteral("A chart shows at most 4 other sweeps."));
        // Index 3 is the last of the four, which leaves the window at 0 and two files: the three
        // overlays counted below.
        dialog.removeAt(3);
        dialog.setDifference(true);
        dialog.accept();
    });
    ASSERT_TRUE(dialog.edit(main.get()));

    const lumo::ChartComparison *c = main->comparison();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->overlays.size(), 3u);
    EXPECT_TRUE(c->overlays[0].label.startsWith(QStringLiteral("visit.dat")));
    EXPECT_TRUE(c->difference);
    EXPECT_TRUE(main->mnuDifference->isChecked());

    // Cancel keeps what the window draws.
    whenModal([&](QWidget *) {
        dialog.removeAt(0);
        dialog.reject();
    });
    EXPECT_FALSE(dialog.edit(main.get()));
    // The pointer itself is compared: a cancelled edit leaves the window's comparison in place
    // instead of building another from the dialog's shortened list.
    EXPECT_EQ(main->comparison(), c);
}

TEST_F(Compare, DifferenceFollowsTheToggleAndNeedsAnOverlay)
{
    auto main = open(feeder(-30), QStringLiteral("main.dat"));
    EXPECT_FALSE(main->setDifference(true));
    EXPECT_FALSE(main->mnuDifference->isEnabled());

    auto other = open(feeder(-34), QStringLiteral("visit.dat"));
    // Difference is passed as false, so the state checked below can come only from triggering the
    // menu item.
    main->setOverlays({{lumo::sweepFromMeasurement(*other->lvFile), QStringLiteral("visit.dat")}}, false);
    EXPECT_TRUE(main->mnuDifference->isEnabled());
    main->mnuDifference->trigger();
    ASSERT_NE(main->comparison(), nullptr);
    EXPECT_TRUE(main->comparison()->difference);
    const lumo::SweepDifference &d = main->comparison()->differenceFor(lumo::SweepTrace::ReturnLoss);
    // peak is an optional index into values, so it is checked before use. The own sweep less the
    // overlay is -30 - (-34) = 4 dB.
    ASSERT_TRUE(d.peak);
    EXPECT_NEAR(d.values[*d.peak], 4, 1e-5);

    main->setOverlays({}, true);
    EXPECT_EQ(main->comparison(), nullptr);
    EXPECT_FALSE(main->mnuDifference->isChecked());
}

TEST_F(Compare, MarkerReadsEachOverlayAtItsPosition)
{
    auto main = open(feeder(-30), QStringLiteral("main.dat"));
    // This sweep ends at 40 m, so it has a reading at 20 m but none at 60 m, where the other
    // overlay still has one. The lines follow the overlays' order.
    auto shorter = open(feeder(-25, 40), QStringLiteral("short.dat"));
    main->setOverlays({{lumo::sweepFromMeasurement(*shorter->lvFile), QStringLiteral("short.dat")},
                       {lumo::sweepFromMeasurement(*main->lvFile), QStringLiteral("same.dat")}},
                      false);
    TLVDataMarker2 &m = main->lvFile->markers[2];
    m.use = true;
    m.data.markerType = 0;
    main->markerCur = 2;

    struct Case {
        float position;
        QString expected;
    };
    const Case cases[] = {
        {20, QStringLiteral("M2 at 20.00 m:\nshort.dat: -25.00 dB\nsame.dat: -30.00 dB")},
        {60, QStringLiteral("M2 at 60.00 m:\nshort.dat: out of its range\nsame.dat: -30.00 dB")},
    };
    for (const Case &c : cases) {
        m.data.domainX = c.position;
        EXPECT_EQ(lumo::overlayReadings(*main), c.expected);
    }
    m.use = false;
    EXPECT_TRUE(lumo::overlayReadings(*main).isEmpty());
}

TEST_F(Compare, SavingWritesOnlyTheWindowsOwnMeasurement)
{
    auto main = open(feeder(-30), QStringLiteral("main.dat"));
    auto other = open(feeder(-20), QStringLiteral("visit.dat"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.dat"));
    // Saved before any comparison exists, as the reference. The second save has an overlay and the
    // difference on, so equal bytes show that neither reaches the file.
    ASSERT_TRUE(main->saveToFile(plainPath));
    main->setOverlays({{lumo::sweepFromMeasurement(*other->lvFile), QStringLiteral("visit.dat")}}, true);
    const QString comparedPath = dir.filePath(QStringLiteral("compared.dat"));
    ASSERT_TRUE(main->saveToFile(comparedPath));
    QFile plain(plainPath);
    QFile compared(comparedPath);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    ASSERT_TRUE(compared.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), compared.readAll());

    // Images show what the window draws: the overlay's colour is there only with the comparison.
    const QImage withOverlay = main->getChartBitmap(850, 400, 1.0);
    // Dropping the overlays is the one change between two images of equal size, so a differing
    // pixel comes from the comparison.
    main->setOverlays({}, false);
    const QImage without = main->getChartBitmap(850, 400, 1.0);
    EXPECT_NE(withOverlay, without);
}
