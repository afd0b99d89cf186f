// The chart window's commands: marker type switching and its dialog, peak searches, autoscale, the scale
// and title dialogs, saving in each format, printing, and its life in the MDI area.
#include "ChartFixture.h"
#include "TypeText.h"
#include "support/TestTranslation.h"

#include "chart/ChartAccess.h"
#include "chart/OpenedFileList.h"
#include "chart/TfPeloScaleFrm.h"
#include "chart/TfPelomarkerSettingFrm.h"
#include "chart/TfPelotitlefrm.h"
#include "controls/TSideToolbar.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/WindowButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <limits>
#include <set>
#include <sys/resource.h>

using namespace lumo::test;

namespace {

// Keeps one chart window at a time, together with the options and the recording host it is given
// pointers to. The window is declared last and therefore destroyed first, while the options, the
// host and the directory of its file still exist.
class ChartCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The side toolbar is shown outside ribbon mode, and most helpers here act through its
        // items.
        options.init();
        options.ribbonMode = false;
    }

    // Writes and loads a measurement and shows it in a new window. The assignment destroys the
    // window of an earlier call, so a reference from that call must not be used afterwards. The
    // new window is constructed before the old one goes.
    TfPelochildFrm &open(const MeasurementRecipe &sweep, const QString &name = QStringLiteral("m.dat"))
    {
        auto lv = loadMeasurement(sweep, dir, name);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
        // function has to return a reference.
        EXPECT_NE(lv, nullptr);
        window = std::make_unique<TfPelochildFrm>(nullptr, std::move(lv), &options, &host);
        window->resize(900, 520);
        window->show();
        // Painting once fills in what the renderer computes, so a test can read or act on it at
        // once.
        paint(*window);
        return *window;
    }

    // Markers are indexed by their own number, so marker(1) is M1 without an offset.
    TLVDataMarker2 &marker(int n) { return window->lvFile->markers[n]; }
    // Makes marker n current through its side toolbar item.
    void selectMarker(int n)
    {
        // Toolbar items count from zero where markers count from one: marker 4 is the item at
        // tiMarkerFirst + 3.
        window->btnMarkerClick(window->toolbarItem(TfPelochildFrm::tiMarkerFirst + n - 1));
    }
    // Clicks a Normal / Delta / Off item as the toolbar does: a radio item goes down, or is clicked again.
    void clickType(int index)
    {
        // A radio item that is down cannot go down once more, so its repeated click goes to the
        // handler directly. That path matters for Delta, where the second click opens the marker
        // dialog.
        TSideToolbarItem *item = window->toolbarItem(index);
        if (item->Down())
            window->btnMarkerTypeClick(item);
        else
            item->setDown(true);
    }

    QTemporaryDir dir;
    TRenderOption options;
    FakeHost host;
    std::unique_ptr<TfPelochildFrm> window;
};

MeasurementRecipe traceOf(std::vector<float> samples, std::vector<MarkerRecipe> markers = {})
{
    MeasurementRecipe sweep;
    sweep.samples = std::move(samples);
    // Read from sweep.samples because the parameter has been moved from by now. 101 samples give
    // 100 m, which puts sample i at i metres and lets the tests use indexes as positions.
    sweep.distance = static_cast<int>(sweep.samples.size()) - 1; // one metre per sample
    sweep.markers = std::move(markers);
    return sweep;
}

} // namespace

// Covers both directions of the link between the RL / VSWR pair and drawType: the setting moves
// the pair at a paint, and a click on the pair moves the setting.
TEST_F(ChartCommands, OpensInTheViewOfTheFileAndThePairFollowsIt)
{
    const struct {
        int modeType;
        TLVRenderType expected;
    } cases[] = {{0, lvrtRL}, {1, lvrtVSWR}, {2, lvrtRL}, {3, lvrtVSWR}, {7, lvrtVSWR}};
    // A new window is opened for each mode, so after the loop the member holds the one for mode 7,
    // switched to RL by the last step.
    for (const auto &c : cases) {
        MeasurementRecipe sweep = traceOf(bumpyTrace(101));
        sweep.modeType = c.modeType;
        TfPelochildFrm &w = open(sweep);
        EXPECT_EQ(w.renderSetting.drawType, c.expected) << c.modeType;
        EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiRl)->Down(), c.expected == lvrtRL) << c.modeType;
        // A change made elsewhere (the ribbon) shows on the pair at the next paint.
        w.renderSetting.drawType = c.expected == lvrtRL ? lvrtVSWR : lvrtRL;
        // Writing the setting alone does not touch the items; the paint brings them into line.
        paint(w);
        EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiRl)->Down(), w.renderSetting.drawType == lvrtRL);
    }
    // The pair's own click switches the trace.
    window->toolbarItem(TfPelochildFrm::tiVswr)->setDown(true);
    // RL was already down after the loop, so VSWR had to be pressed first for this press to be a
    // change.
    window->toolbarItem(TfPelochildFrm::tiRl)->setDown(true);
    EXPECT_EQ(window->renderSetting.drawType, lvrtRL);
}

TEST_F(ChartCommands, ChartAreaLeavesRoomForTheSideToolbar)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101)));
    ASSERT_TRUE(w.stbMenu->isVisible());
    // With zero for both sizes the bitmap has the size of the chart area: 900 - 48 = 852 pixels
    // wide here.
    EXPECT_EQ(w.getChartBitmap(0, 0, 1.0).width(), w.width() - w.stbMenu->width());
    EXPECT_EQ(w.stbMenu->width(), 48);
    options.ribbonMode = true;
    // The window was given a pointer to these options, and setMode() makes it act on the changed
    // one. Without the toolbar the chart takes the full width.
    w.setMode();
    EXPECT_FALSE(w.stbMenu->isVisible());
    EXPECT_EQ(w.getChartBitmap(0, 0, 1.0).width(), w.width());
    EXPECT_EQ(w.getChartBitmap(0, 0, 1.0).height(), w.height());
}

// Fifteen markers are spread over pages 0 to 2, and the arrows are disabled at the ends.
TEST_F(ChartCommands, MarkerPagesStayWithinTheirRange)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101)));
    auto *prev = w.toolbarItem(TfPelochildFrm::tiPrev);
    auto *next = w.toolbarItem(TfPelochildFrm::tiNext);
    EXPECT_FALSE(prev->Enabled());
    EXPECT_TRUE(next->Enabled());
    // Two clicks reach page 2 and the other two must be held there, which is why the page is 2 and
    // not 4.
    for (int i = 0; i < 4; ++i)
        w.btnRightClick();
    EXPECT_EQ(w.markerPage(), 2);
    EXPECT_TRUE(prev->Enabled());
    EXPECT_FALSE(next->Enabled());
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiMarkerFirst + n - 1)->Visible(), n >= 11) << n;
    w.btnLeftClick();
    EXPECT_EQ(w.markerPage(), 1);
    // Four clicks to the right and one to the left: the host is told about the clicks that stayed
    // on the last page as well.
    EXPECT_EQ(host.markerChanges.size(), 5u);

    // Double click on the bar: expanded, marker items gain their symbol; again: collapsed, none.
    w.stbMenu->setExpanded(true);
    // The handler is called after the state is set, because it takes the expanded state as it
    // finds it when choosing the captions.
    w.stbMenuDblClick();
    EXPECT_FALSE(w.toolbarItem(TfPelochildFrm::tiMarkerFirst)->TextSymbol().isEmpty());
    w.stbMenu->setExpanded(false);
    w.stbMenuDblClick();
    EXPECT_TRUE(w.toolbarItem(TfPelochildFrm::tiMarkerFirst)->TextSymbol().isEmpty());
}

// Compares two counts for a page: the items marked visible, and those found wholly inside the bar
// at some scroll position. An item cut off at all positions makes them differ.
TEST_F(ChartCommands, EveryToolbarItemOfAPageCanBeReachedAtEverySize)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101)));
    const QSize sizes[] = {{782, 453}, {600, 300}, {400, 160}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        w.resize(size);
        for (int k : {-1, 1}) { // the marker list, then the commands of marker 1
            w.updateMarkerMenu(k);
            TSideToolbar *bar = w.stbMenu;
            // Paints the bar at its new size and with its new page before item rectangles and the
            // scroll range are read.
            bar->grab();
            // Every visible item lies wholly inside the bar at some scroll position.
            std::set<int> reached;
            // The end is tested after the items, so the last position is examined too. With a
            // ScrollMax() of 10 the positions are 0, 4, 8 and 12.
            for (int scroll = 0;; scroll += 4) {
                bar->setScrollPosition(scroll);
                for (int i = 0; i < bar->Toolbar()->Count(); ++i) {
                    const QRect r = bar->Toolbar()->Items(i)->Rect();
                    // A visible item with an empty rectangle is left out here but counted below,
                    // so one that got no room at all fails the test.
                    if (bar->Toolbar()->Items(i)->Visible() && !r.isEmpty() && bar->rect().contains(r))
                        reached.insert(i);
                }
                if (scroll >= bar->ScrollMax())
                    break;
            }
            int visible = 0;
            for (int i = 0; i < bar->Toolbar()->Count(); ++i)
                visible += bar->Toolbar()->Items(i)->Visible() ? 1 : 0;
            EXPECT_EQ(int(reached.size()), visible) << "page " << k;
            // Applies to the first size alone; the two lower ones may need scrolling.
            if (size.height() >= 453) {
                EXPECT_EQ(bar->ScrollMax(), 0) << "the default size shows the whole page at once";
            }
            // Back to the top, so the next page does not start at the end position of this one.
            bar->setScrollPosition(0);
        }
    }
}

TEST_F(ChartCommands, SideToolbarAndMarkerDialogShowTheTranslatedCaptions)
{
    // Declared before the window is opened, so the translation is in place when the captions are
    // made. Entries hold a context, the source text and its translation.
    const TestTranslation translation({{"MarkerCaption", "M%1", QStringLiteral("Marker %1")},
                                       {"MarkerCaption", "D%1", QStringLiteral("Delta %1")},
                                       {"TfPelochildFrm", "Autoscale", QStringLiteral("Fit")},
                                       {"TfPelochildFrm", "Next Prek", QStringLiteral("Next peak")}});
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101), {{2, 0, 10}}));
    EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiAutoscale)->Text(), "Fit");
    EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiPeakNext)->Text(), "Next peak");
    EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiScale)->Text(), "Scale") << "a text the translation lacks";
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiMarkerFirst + n - 1)->Text(),
                  QStringLiteral("Marker %1").arg(n));

    // Marker 1 is not in the recipe and starts off. Normal switches it on, and the first Delta
    // click changes the type and with it the caption pattern from M%1 to D%1.
    selectMarker(1);
    clickType(TfPelochildFrm::tiNormal);
    EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiMarkerCur)->Text(), "Marker 1");
    clickType(TfPelochildFrm::tiDelta);
    EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiMarkerCur)->Text(), "Delta 1");

    QStringList listed;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfPelomarkerSettingFrm *>(modal);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < dialog->cbRef->count(); ++i)
            listed << dialog->cbRef->itemText(i);
        dialog->cbRef->setCurrentIndex(0);
        dialog->accept();
    });
    // Delta is down already, so this click opens the dialog that the callback above is waiting
    // for.
    clickType(TfPelochildFrm::tiDelta);
    EXPECT_EQ(listed, QStringList{"Marker 2"});
    // The entry reads "Marker 2", yet the number 2 is stored: the reference does not depend on the
    // wording of the list.
    EXPECT_EQ(marker(1).data.reference, 2);
}

// Follows one marker through its states, off, normal, delta, off and normal again, so each step
// relies on what the step before left behind.
TEST_F(ChartCommands, NormalDeltaOffAndTheMarkerDialog)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101), {{2, 0, 10}}));
    selectMarker(1);
    EXPECT_EQ(w.markerCur, 1);
    // Marker 1 is missing from the recipe, so it starts off and the Off item is the one that is
    // down.
    EXPECT_TRUE(w.toolbarItem(TfPelochildFrm::tiOff)->Down());

    clickType(TfPelochildFrm::tiNormal);
    EXPECT_TRUE(marker(1).use);
    EXPECT_EQ(marker(1).data.markerType, 0);
    EXPECT_FLOAT_EQ(marker(1).data.domainX, 50.0f) << "a new marker goes to the middle";
    EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiMarkerCur)->Text(), "M1");

    clickType(TfPelochildFrm::tiDelta);
    EXPECT_EQ(marker(1).data.markerType, 1) << "first click switches without a dialog";
    EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiMarkerCur)->Text(), "D1");

    // Second click on Delta opens the dialog: the list holds the other markers that are on.
    QStringList listed;
    bool refEnabled = false;
    // Set up before the click, since the click does not return until the dialog has been closed.
    // The listed names and the enabled state are copied out here and checked once it is gone.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfPelomarkerSettingFrm *>(modal);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < dialog->cbRef->count(); ++i)
            listed << dialog->cbRef->itemText(i);
        refEnabled = dialog->cbRef->isEnabled();
        dialog->seVal->setValue(12.5);
        dialog->cbRef->setCurrentIndex(0);
        dialog->accept();
    });
    // The repeated click on the item that is down; accepting the dialog writes position and
    // reference back to marker 1.
    clickType(TfPelochildFrm::tiDelta);
    EXPECT_EQ(listed, QStringList{"M2"});
    EXPECT_TRUE(refEnabled);
    EXPECT_EQ(marker(1).data.reference, 2);
    EXPECT_FLOAT_EQ(marker(1).data.domainX, 12.5f);

    // Off keeps the position; switched on again it comes back there.
    clickType(TfPelochildFrm::tiOff);
    EXPECT_FALSE(marker(1).use);
    clickType(TfPelochildFrm::tiNormal);
    EXPECT_FLOAT_EQ(marker(1).data.domainX, 12.5f);

    // A normal marker's dialog has the list disabled; with no other marker on, OK gives reference 1.
    TfPelomarkerSettingFrm *dialog = TfPelomarkerSettingFrm::instance();
    // Filled through setMode() without being shown, which is enough to read the state of its list.
    dialog->setMode(*w.lvFile, marker(2).data);
    EXPECT_FALSE(dialog->cbRef->isEnabled());
    EXPECT_EQ(dialog->cbRef->count(), 1) << "only M1 besides marker 2 itself";
    // A copy turned into a delta marker. With markers 1 and 2 off as well no marker is on, so the
    // list is empty and getMode() falls back to 1.
    TLVDataMarker lone = marker(3).data;
    lone.markerType = 1;
    marker(1).use = false;
    marker(2).use = false;
    dialog->setMode(*w.lvFile, lone);
    EXPECT_EQ(dialog->cbRef->count(), 0);
    dialog->getMode(lone);
    EXPECT_EQ(lone.reference, 1);
}

// A marker that is switched on for the first time goes to the middle of what is shown: the centre
// frequency in one case, the middle of the visible distance in the other.
TEST_F(ChartCommands, DefaultPositionsFollowTheSweep)
{
    MeasurementRecipe freq = traceOf({1.2f, 1.5f, 1.1f, 1.3f});
    freq.dtfType = 1;
    freq.centerFreqKHz = 1500000;
    open(freq);
    selectMarker(4);
    clickType(TfPelochildFrm::tiNormal);
    // 1500000 kHz expressed in MHz, the unit of marker positions in a frequency sweep.
    EXPECT_FLOAT_EQ(marker(4).data.domainX, 1500.0f);

    TfPelochildFrm &d = open(traceOf(bumpyTrace(101)));
    d.renderSetting.scale[lvrtRL].startDistance = 20;
    // Brings the new start distance into the view before the marker is placed; (20 + 100) / 2
    // gives the 60 expected below.
    paint(d);
    selectMarker(1);
    clickType(TfPelochildFrm::tiDelta);
    EXPECT_FLOAT_EQ(marker(1).data.domainX, 60.0f) << "middle of the shown 20 ... 100 m";
}

// The peak command goes to the highest sample, while next and previous go to the nearest local
// maximum in their direction, even a lower one. From 13 leftwards that is the -12 at 10 and not
// the -5 at 6.
TEST_F(ChartCommands, PeakCommandsOnCraftedTraces)
{
    // Sample i at i metres: two equal highs at 2 and 6, a plateau at 9 ... 10, the last sample rising.
    const std::vector<float> v = {-10, -20, -5, -25, -28, -22, -5, -26, -18, -12, -12, -19, -24, -15};
    // Starts at sample 4, which is the lowest, so a command that does nothing cannot pass for one
    // that found a peak.
    TfPelochildFrm &w = open(traceOf(v, {{1, 0, 4}}));
    selectMarker(1);

    w.btnPeakClick();
    EXPECT_FLOAT_EQ(marker(1).data.domainX, 2.0f) << "equal highs: the lower index";
    EXPECT_FLOAT_EQ(marker(1).data.domainY, -5.0f);

    const struct {
        float from;
        bool right;
        float expected;
    } steps[] = {
        {2, true, 6},    // the start sample never counts
        {6, true, 9},    // plateau: its first sample in the scan direction
        {9, true, 13},   // the scan starts on the plateau's other sample, which does not count
        {10, true, 13},  // the last sample has one neighbour and counts
        {13, true, 13},  // nothing right of the last sample
        {13, false, 10}, // leftwards
        {2, false, 0},   // the first sample counts going left
        {0, false, 0},   // nothing left of the first sample
    };
    // The position is set by hand for each row, so a row does not depend on where the previous one
    // ended. Rows that expect their own start show that the marker stays when the scan finds
    // nothing.
    for (const auto &s : steps) {
        marker(1).data.domainX = s.from;
        s.right ? w.btnPeakNextClick() : w.btnPeakPrevClick();
        EXPECT_FLOAT_EQ(marker(1).data.domainX, s.expected)
            << "from " << s.from << (s.right ? " right" : " left");
    }

    // A marker that is off is moved and stays off.
    selectMarker(5);
    // Marker 5 is not in the recipe, so it is off; the search follows the current marker whether
    // it is on or not.
    w.btnPeakClick();
    EXPECT_FALSE(marker(5).use);
    EXPECT_FLOAT_EQ(marker(5).data.domainX, 2.0f);
}

TEST_F(ChartCommands, PeakSearchWithAStartDistance)
{
    // 101 samples over 100 m, start distance 20 m: the view shows samples 20 ... 100.
    // A falling floor has no local maxima of its own.
    std::vector<float> v(101);
    // Falls evenly from -30 to -40, so the samples raised below are the peaks to be found. Equal
    // values would have formed plateaus that count as maxima.
    for (int i = 0; i < 101; ++i)
        v[i] = -30.0f - 0.1f * i;
    // At -1 the highest of the whole trace but at 10 m, before the start of 20 m: a search that
    // ignored the view would stop here.
    v[10] = -1;  // outside the view
    v[40] = -10; // highest in view
    v[70] = -12;
    TfPelochildFrm &w = open(traceOf(v, {{1, 0, 50}}));
    w.renderSetting.scale[lvrtRL].startDistance = 20;
    // The start distance becomes a start index in the paint, and the searches below rest on that
    // index.
    paint(w);
    ASSERT_EQ(w.renderSetting.scale[lvrtRL].startIndex, 20);
    selectMarker(1);
    w.btnPeakClick();
    EXPECT_FLOAT_EQ(marker(1).data.domainX, 40.0f);
    w.btnPeakNextClick();
    // The one raised sample to the right of 40 within the view.
    EXPECT_FLOAT_EQ(marker(1).data.domainX, 70.0f);
    w.btnPeakPrevClick();
    EXPECT_FLOAT_EQ(marker(1).data.domainX, 40.0f);
    // The chart draws the marker on the sample it was put on.
    paint(w);
    // valp counts from the first sample shown, so sample 40 is drawn at place 20.
    EXPECT_EQ(marker(1).valp, 40 - 20);

    // A start distance beyond the sweep leaves nothing to search.
    w.renderSetting.scale[lvrtRL].startDistance = 150;
    // 150 m lies past the 100 m of the sweep, so no sample is in view and the marker stays at 40
    // from the search before.
    paint(w);
    w.btnPeakClick();
    EXPECT_FLOAT_EQ(marker(1).data.domainX, 40.0f);
}

TEST_F(ChartCommands, AutoscaleWorkedExamples)
{
    // Return loss -40 ... -5 dB; the VSWR trace follows from the samples.
    TfPelochildFrm &w = open(traceOf({-40, -5, -20}));
    w.btnScaleAutoClick();
    // The highest sample, -5, plus 1.75, which is a twentieth of the 35 dB span. Ten steps of 3.85
    // down from -3.25 end at -41.75, the same margin below -40.
    EXPECT_DOUBLE_EQ(w.renderSetting.scale[lvrtRL].refLevel, -3.25);
    EXPECT_DOUBLE_EQ(w.renderSetting.scale[lvrtRL].perDiv, 3.85);

    MeasurementRecipe freq = traceOf({1.0f, 1.2f, 1.1f});
    freq.dtfType = 1;
    TfPelochildFrm &f = open(freq);
    // The handler also accepts the control that sent the click; the calls before and after leave
    // it out.
    f.btnScaleAutoClick(f.stbMenu);
    // Compared with a tolerance because decimal fractions such as 1.27 and 0.04 have no exact
    // binary form.
    EXPECT_NEAR(f.renderSetting.scale[lvrtVSWR].refLevel, 1.27, 1e-9);
    EXPECT_NEAR(f.renderSetting.scale[lvrtVSWR].perDiv, 0.04, 1e-9);

    TfPelochildFrm &flat = open(traceOf({-7, -7, -7}));
    flat.btnScaleAutoClick();
    // Equal samples have no span to divide, so the scale per division becomes exactly 0.
    EXPECT_EQ(flat.renderSetting.scale[lvrtRL].perDiv, 0.0);
}

// Runs the dialog twice, accepted and then cancelled. A negative reference level has to survive
// the way into the box and back out of it, so both are checked.
TEST_F(ChartCommands, ScaleDialogKeepsNegativeReferenceLevels)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101)));
    w.renderSetting.scale[lvrtRL].refLevel = -3.25;
    w.renderSetting.scale[lvrtRL].perDiv = 3.85;
    double shownRef = 0;
    // The box is read before anything is changed, which shows what the window put in. seRLref is
    // then left alone, so its value must come back as it was.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfPeloScaleFrm *>(modal);
        ASSERT_NE(dialog, nullptr);
        shownRef = dialog->seRLref->Value();
        dialog->seVSWRref->setValue(3.0);
        dialog->seVSWRScale->setValue(-1); // scales stay at 0 or above
        dialog->seLimit->setValue(-14.5);
        dialog->cbLimit->setChecked(false);
        dialog->cbMarkerDraw->setChecked(false);
        dialog->accept();
    });
    w.btnScaleClick();
    EXPECT_DOUBLE_EQ(shownRef, -3.25);
    EXPECT_DOUBLE_EQ(w.renderSetting.scale[lvrtRL].refLevel, -3.25);
    EXPECT_DOUBLE_EQ(w.renderSetting.scale[lvrtVSWR].refLevel, 3.0);
    // The typed -1 was raised to 0 by the box, unlike the negative levels.
    EXPECT_DOUBLE_EQ(w.renderSetting.scale[lvrtVSWR].perDiv, 0.0);
    // The limit belongs to the measurement and is stored in its trailing data, while the other
    // dialog values go to the render settings.
    EXPECT_FLOAT_EQ(w.lvFile->dataTrail.limit, -14.5f);
    EXPECT_FALSE(w.renderSetting.limitDraw);
    EXPECT_FALSE(w.renderSetting.markerTableDraw);
    EXPECT_TRUE(w.renderSetting.legendDraw);

    // A changed value followed by reject(): 99 must not reach the settings.
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<TfPeloScaleFrm *>(modal);
        dialog->seRLref->setValue(99);
        dialog->reject();
    });
    w.btnScaleClick();
    EXPECT_DOUBLE_EQ(w.renderSetting.scale[lvrtRL].refLevel, -3.25) << "Cancel changes nothing";
}

// A sweep without a limit shows a blank limit box in the scale dialog; accepting the dialog for its other
// values leaves it without a limit, and only a number in the box gives it one. A limit that is there is
// shown and kept; blanking its box reads as 0, as it always did.
TEST_F(ChartCommands, ScaleDialogLeavesASweepWithoutALimitWithoutOne)
{
    // NaN stands for the absence of a limit, since 0 and negative numbers are limits in their own
    // right.
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char *what;
        float before;
        QString typed; // into the limit box; null: left as shown
        QString shown;
        float after; // NaN: no limit
    } cases[] = {
        {"no limit, box left blank", none, QString(), "", none},
        {"no limit, a number typed", none, "-11.5", "", -11.5f},
        {"a limit, box left", -14.5f, QString(), "-14.5", -14.5f},
        {"a limit, box blanked", -14.5f, "", "-14.5", 0.0f},
    };
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101)));
    for (const auto &c : cases) {
        // Set anew for each case, because all of them share one window and the previous dialog has
        // written its own result here.
        w.lvFile->dataTrail.limit = c.before;
        QString shown;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<TfPeloScaleFrm *>(modal);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->seLimit->text();
            dialog->seRLref->setValue(-2);
            // A null string and an empty one mean different things in the table: null leaves the
            // box as shown, "" blanks it. isEmpty() would be true for both.
            if (!c.typed.isNull())
                dialog->seLimit->setText(c.typed);
            dialog->accept();
        });
        w.btnScaleClick();
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_DOUBLE_EQ(w.renderSetting.scale[lvrtRL].refLevel, -2) << c.what;
        // NaN compares unequal even to itself, so its case needs isnan() where the others compare
        // numbers.
        if (std::isnan(c.after))
            EXPECT_TRUE(std::isnan(w.lvFile->dataTrail.limit)) << c.what;
        else
            EXPECT_FLOAT_EQ(w.lvFile->dataTrail.limit, c.after) << c.what;
    }
}

// Checks the whole way of a title: from the file into the dialog, cut to length in the edit, and
// back into the file's data on accept.
TEST_F(ChartCommands, TitleDialogEditsTitleAndSubtitle)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101)));
    QString shown;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfPelotitlefrm *>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = dialog->edTitle->text();
        // Set from code and 8 characters too long; the edit cuts it to 32, so the window receives
        // the shortened text.
        dialog->edTitle->setText(QString(40, 'x'));
        dialog->edSubtitle->setText(QStringLiteral("Sektor Nord"));
        dialog->accept();
    });
    w.btnTitleClick();
    EXPECT_EQ(shown, QStringLiteral("Feeder A"));
    EXPECT_EQ(lumo::titleOf(*w.lvFile), QString(32, 'x')) << "32 characters at most";
    EXPECT_EQ(lumo::subTitleOf(*w.lvFile), QStringLiteral("Sektor Nord"));
}

// Texts that are cut while being typed must be the same in the dialog, in the window's data and in
// a file loaded again.
TEST_F(ChartCommands, TitlesAreSavedAsTheDialogShowsThem)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101)));
    QString title;
    QString subTitle;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfPelotitlefrm *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->edTitle->clear();
        // Three bytes each in UTF-8, so 21 of the 30 syllables fit: 63 of 64 bytes.
        typeText(dialog->edTitle, QString(30, QChar(0xAC00)));
        dialog->edSubtitle->clear();
        // Here the character limit is met first: 7 letters and spaces plus 25 of the two-byte
        // characters make 32 characters but 57 bytes.
        typeText(dialog->edSubtitle, QStringLiteral("Sektor ") + QString(30, QChar(0x00E9)));
        // Taken from the edits before accept(), so the comparison is with what the user saw and
        // not with what was typed.
        title = dialog->edTitle->text();
        subTitle = dialog->edSubtitle->text();
        dialog->accept();
    });
    w.btnTitleClick();
    const QString saved = dir.filePath("titled.dat");
    ASSERT_TRUE(w.saveToFile(saved));
    // A separate object reads the file from disk, so the check does not depend on what the window
    // holds in memory.
    TLVFile reloaded;
    ASSERT_TRUE(reloaded.loadFromFile(saved.toStdString()));
    EXPECT_EQ(lumo::titleOf(reloaded), title);
    EXPECT_EQ(lumo::subTitleOf(reloaded), subTitle);
    EXPECT_EQ(lumo::titleOf(*w.lvFile), title);
    EXPECT_EQ(title.size(), 21);
    EXPECT_EQ(subTitle.size(), 32);
}

// The ending of the name picks the format, without regard to case. Saving as a measurement also
// renames the window's entry in the open file list, which the other formats are not checked for.
TEST_F(ChartCommands, SavesByExtension)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101), {{1, 0, 30}}));
    const QString original = dir.filePath("m.dat");
    ASSERT_EQ(openedFileList().windowOf(original), &w);

    // ".DAT" writes the measurement; the window moves to the new name in the open file list.
    const QString saved = dir.filePath("copy.DAT");
    EXPECT_TRUE(w.saveToFile(saved));
    EXPECT_EQ(openedFileList().windowOf(saved), &w);
    EXPECT_EQ(openedFileList().windowOf(original), nullptr);
    TLVFile reloaded;
    ASSERT_TRUE(reloaded.loadFromFile(saved.toStdString()));
    EXPECT_EQ(reloaded.dataHeader.dataCount, 101);
    EXPECT_TRUE(reloaded.markers[1].use);

    // CSV of the trace on screen: one line per sample.
    const QString csv = dir.filePath("trace.csv");
    EXPECT_TRUE(w.saveToFile(csv));
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    // trimmed() drops the line end after the last sample, which would otherwise count as one more
    // piece: 102 instead of 101.
    EXPECT_EQ(csvFile.readAll().trimmed().split('\n').size(), 101);

    // Images at the chart's size; ".JPG" is written as ".jpg".
    const struct {
        QString given;
        QString written;
        QByteArray format;
    } images[] = {{"shot.JPG", "shot.jpg", "jpeg"}, {"shot.png", "shot.png", "png"}};
    for (const auto &img : images) {
        EXPECT_TRUE(w.saveToFile(dir.filePath(img.given)));
        // Opened under the name expected on disk, so on a case-sensitive file system a file left
        // as "shot.JPG" would not be found.
        QImageReader reader(dir.filePath(img.written));
        EXPECT_EQ(reader.format(), img.format) << img.given.toStdString();
        // The size is that of the chart without the toolbar, 852 by 520 for the window of 900 by
        // 520.
        EXPECT_EQ(reader.size(), QSize(w.width() - w.stbMenu->width(), w.height()));
    }
    EXPECT_FALSE(QImage(dir.filePath("shot.png")).hasAlphaChannel());
}

// The first three targets are turned down for their file type, the last three by the file system
// because the folder does not exist. Both kinds must end in the same box, return false and leave
// no file.
TEST_F(ChartCommands, FailedSavesSayTheyFailedAndLoseNothing)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101)));
    const QString original = dir.filePath("m.dat");
    QFile originalFile(original);
    ASSERT_TRUE(originalFile.open(QIODevice::ReadOnly));
    // Kept to show at the end that the failed saves did not touch the file the window was loaded
    // from.
    const QByteArray before = originalFile.readAll();
    originalFile.close();

    // The program's words, then the file's name and the reason below them, in a titled box.
    const struct {
        QString target;
        QString details;
    } cases[] = {
        {dir.filePath("notes.txt"), QStringLiteral("notes.txt: cannot save as the file type \".txt\"; save "
                                                   "as .dat, .csv, .jpg, .png, .svg or .pdf")},
        {dir.filePath("shot.jpeg"), QStringLiteral("shot.jpeg: cannot save as the file type \".jpeg\"; save "
                                                   "as .dat, .csv, .jpg, .png, .svg or .pdf")},
        {dir.filePath("noname"), QStringLiteral("noname: cannot save as a name without a file type; save as "
                                                ".dat, .csv, .jpg, .png, .svg or .pdf")},
        {dir.filePath("missing/folder/x.dat"), QStringLiteral("x.dat: No such file or directory")},
        {dir.filePath("missing/x.csv"), QStringLiteral("x.csv: No such file or directory")},
        {dir.filePath("missing/x.png"), QStringLiteral("x.png: No such file or directory")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        QString message;
        QString details;
        QString title;
        bool closeOnly = false;
        bool titleFits = false;
        whenModal([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                message = box->text();
                details = box->informativeText();
                title = box->windowTitle();
                closeOnly = lumo::hasCloseButtonOnly(box);
                // Compares the width of the box with that of its title text, so a title too long
                // for the caption is noticed.
                titleFits = box->width() > box->fontMetrics().horizontalAdvance(title);
                box->accept();
            }
        });
        // Returns after the callback has closed the box, so the copied texts are complete when
        // they are checked below.
        EXPECT_FALSE(w.saveToFile(c.target));
        EXPECT_EQ(message, QStringLiteral("Save fail!"));
        EXPECT_EQ(details, c.details);
        EXPECT_FALSE(title.isEmpty());
        EXPECT_TRUE(closeOnly);
        EXPECT_TRUE(titleFits);
        EXPECT_FALSE(QFile::exists(c.target));
    }
    // The window is still registered under the file it came from, which is unchanged.
    EXPECT_EQ(openedFileList().windowOf(original), &w);
    ASSERT_TRUE(originalFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(originalFile.readAll(), before);
}

// Writing over a file that another window has open would leave that window with contents its file
// no longer has. The save has to be refused before anything is written, and both windows keep
// their entries in the list.
TEST_F(ChartCommands, SavingOverAnotherOpenWindowsFileIsRefused)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101), {{1, 0, 30}}));
    auto otherFile = loadMeasurement(traceOf(bumpyTrace(51)), dir, QStringLiteral("other.dat"));
    ASSERT_NE(otherFile, nullptr);
    // Never shown: being constructed is enough to enter it in the open file list, as the check
    // below confirms.
    TfPelochildFrm other(nullptr, std::move(otherFile), &options, &host);
    const QString otherName = dir.filePath("other.dat");
    ASSERT_EQ(openedFileList().windowOf(otherName), &other);
    QFile otherDisk(otherName);
    ASSERT_TRUE(otherDisk.open(QIODevice::ReadOnly));
    const QByteArray before = otherDisk.readAll();
    otherDisk.close();

    {
        QString message;
        QString details;
        whenModal([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                message = box->text();
                details = box->informativeText();
                box->accept();
            }
        });
        EXPECT_FALSE(w.saveToFile(otherName));
        EXPECT_EQ(message, QStringLiteral("Save fail!"));
        // Looks for the telling part of the message and leaves the rest of its wording free.
        EXPECT_TRUE(details.contains(QStringLiteral("open in another window"))) << details.toStdString();
    }
    ASSERT_TRUE(otherDisk.open(QIODevice::ReadOnly));
    EXPECT_EQ(otherDisk.readAll(), before);
    EXPECT_EQ(openedFileList().windowOf(otherName), &other);
    EXPECT_EQ(openedFileList().windowOf(dir.filePath("m.dat")), &w);

    // A window saves over its own file as before.
    EXPECT_TRUE(w.saveToFile(dir.filePath("m.dat")));
}

// The first save of a format succeeds and provides the old image; the second one, to the same
// name, is made to fail halfway.
TEST_F(ChartCommands, AnImageSaveCutShortFailsAndKeepsTheOldImage)
{
    // A file size limit cuts the write short, as a full disk does; the image saved before stays whole. At
    // this size the image is smaller than a file device's write buffer, so it would go out only on commit.
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101), {{1, 0, 30}}));
    w.resize(340, 210);
    for (const char *ext : {"png", "jpg"}) {
        SCOPED_TRACE(ext);
        const QString target = dir.filePath(QStringLiteral("shot.") + QLatin1String(ext));
        ASSERT_TRUE(w.saveToFile(target));
        QFile saved(target);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();
        // The image must be larger than the 4096 byte limit set below, or the second save would
        // succeed.
        ASSERT_GT(before.size(), 4096);

        QString details;
        whenModal([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                details = box->informativeText();
                box->accept();
            }
        });
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit restore = limit;
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error that the save can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Lowers the soft limit and leaves the hard one, so the process may raise it again
        // afterwards.
        limit.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const bool ok = w.saveToFile(target);
        // Put back before the first check, because the limit applies to the whole process and
        // would also cut other files it writes.
        setrlimit(RLIMIT_FSIZE, &restore);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(ok);
        EXPECT_EQ(details, QStringLiteral("shot.%1: File too large").arg(QLatin1String(ext)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // The same bytes as before the failed save, so the old image was neither shortened nor
        // replaced.
        EXPECT_EQ(saved.readAll(), before);
    }
}

// Prints to a file so that the result can be examined without a device.
TEST_F(ChartCommands, PrintsOnePageToAPdfPrinter)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101), {{1, 0, 40}}));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath("chart.pdf");
    printer.setOutputFileName(pdf);
    EXPECT_TRUE(w.printChart(printer));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The signature a PDF begins with; the size check then tells a page with the chart from an
    // almost empty one.
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 10000) << "the chart image is on the page";
}

// Goes through the life of a window outside an MDI area, calling its handlers directly: activation
// links it to the marker table, and destruction has to undo that link.
TEST_F(ChartCommands, ActivationDeactivationAndDestruction)
{
    TfPelochildFrm &w = open(traceOf(bumpyTrace(101)));
    // With the table shown, activation hands the window over and has the values displayed.
    host.tableShown = true;
    w.FormActivate();
    ASSERT_EQ(host.activated.size(), 1u);
    EXPECT_EQ(host.tableFrm, &w);
    EXPECT_EQ(host.showValsCalls, 1);
    // The host still hears of the activation, but the table is not filled again for the same
    // window.
    w.FormActivate();
    EXPECT_EQ(host.showValsCalls, 1) << "the table already shows this window";

    // Popup menu shortcuts follow the main window's.
    w.doSettingChanged();
    EXPECT_EQ(w.mnuCopy->shortcut(), host.copyShortcut());
    EXPECT_EQ(w.mnuMarkersetting->shortcut(), host.markerSettingShortcut());
    w.mnuMarkersettingClick();
    EXPECT_EQ(host.markerSettingCommands, 1);

    const QString name = dir.filePath("m.dat");
    // Ends the life of w, which is not used after this. The window leaves the open file list and
    // clears the table's pointer to it, which would otherwise point to freed memory.
    window.reset();
    EXPECT_EQ(openedFileList().windowOf(name), nullptr);
    EXPECT_EQ(host.tableFrm, nullptr);
}

TEST_F(ChartCommands, FollowsActivationInTheMdiArea)
{
    // A local object, so it and the windows inside it are gone before the fixture's options and
    // host that they point to.
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    // Created with new because addSubWindow() passes ownership to the area; the fixture's own
    // window member stays empty in this test.
    auto *a =
        new TfPelochildFrm(nullptr, loadMeasurement(traceOf(bumpyTrace(51)), dir, "a.dat"), &options, &host);
    auto *b =
        new TfPelochildFrm(nullptr, loadMeasurement(traceOf(bumpyTrace(51)), dir, "b.dat"), &options, &host);
    QMdiSubWindow *subA = area.addSubWindow(a);
    QMdiSubWindow *subB = area.addSubWindow(b);
    subA->show();
    subB->show();
    area.setActiveSubWindow(subA);
    area.setActiveSubWindow(subB);
    // At least two, since showing the sub-windows can activate them as well; the checks therefore
    // look at the last entry.
    ASSERT_GE(host.activated.size(), 2u);
    EXPECT_EQ(host.activated.back(), b);
    // Gives b a selected title by hand, in the window and in the renderer. Losing the activation
    // to a has to reset the selection to none.
    b->fsel = lvriTitle;
    b->flvRender->items[lvriTitle].sel = true;
    area.setActiveSubWindow(subA);
    EXPECT_EQ(host.activated.back(), a);
    EXPECT_EQ(b->fsel, lvriNone);
    // Closing the sub-window frees the chart window.
    const QString nameA = dir.filePath("a.dat");
    subA->close();
    // Closing schedules the deletion, and no event loop runs here to carry it out, so the pending
    // deletions are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openedFileList().windowOf(nameA), nullptr);
}
