// The marker table tool window driven through its grid: switching markers, references, typed positions,
// "All off" / "All clear", following a dragged marker, and keeping the chart window active.
#include "ChartFixture.h"
#include "support/TestTranslation.h"

#include "chart/ChartAccess.h"
#include "chart/MarkerTableEdits.h"
#include "chart/TfPeloMarker2.h"
#include "controls/GridTextFont.h"
#include "controls/TrInplaceComboBox.h"
#include "controls/TrInplaceEdit.h"
#include "controls/TrNeoGrid.h"
#include "controls/WindowButtons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

using namespace lumo::test;

namespace {

// The main window as the marker table sees it: refills the table after every reported change.
class TableHost : public lumo::ChartHost {
public:
    void childAct(TfPelochildFrm *) override {}
    void childMarkersetChange(TfPelochildFrm *frm) override
    {
        // Recorded before the check below, so a report counts even while the table is hidden.
        reported.push_back(frm);
        if (table && table->isShown()) {
            table->setCtrlFrm(frm);
            table->showVals();
        }
    }
    void markerSettingCommand() override {}
    QKeySequence copyShortcut() const override { return {}; }
    QKeySequence markerSettingShortcut() const override { return {}; }
    lumo::MarkerTableLink *markerTable() const override { return table; }
    void openChartWindow(std::unique_ptr<TLVFile>, const QString &) override {}

    // Not owned. Host and table point at each other, and SetUp() connects them before a chart can
    // report anything.
    TfPeloMarker2 *table = nullptr;
    std::vector<TfPelochildFrm *> reported;
};

class MarkerTableWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.init();
        options.ribbonMode = true;
        // The main window takes ownership of the area here, which is why the fixture holds a plain
        // pointer and does not delete it.
        mainWindow.setCentralWidget(area);
        mainWindow.resize(1000, 700);
        table = new TfPeloMarker2(&mainWindow);
        host.table = table;
        table->setHost(&host);
        mainWindow.show();
        QApplication::setActiveWindow(&mainWindow);
    }

    // subWindowList() returns its list by value, so deleting sub-windows inside the loop does not
    // disturb the iteration.
    void TearDown() override
    {
        // Chart windows go before the area they live in, as in the main window.
        for (QMdiSubWindow *sub : area->subWindowList())
            delete sub;
    }

    // Opens a chart in its own sub-window and makes it the active one. The counter gives each file
    // a new name (m1.dat, m2.dat), so a second chart does not overwrite the first one's file. The
    // sub-window owns the chart, so the reference is good only until one of them is deleted.
    TfPelochildFrm &open(MeasurementRecipe sweep)
    {
        auto lv = loadMeasurement(sweep, dir, QStringLiteral("m%1.dat").arg(++files));
        auto *w = new TfPelochildFrm(nullptr, std::move(lv), &options, &host);
        QMdiSubWindow *sub = area->addSubWindow(w);
        sub->resize(900, 520);
        sub->show();
        area->setActiveSubWindow(sub);
        paint(*w);
        return *w;
    }

    // Tests call this before clicking, since the host refills only a shown table and the grid
    // needs its show and layout events handled before cells can be hit.
    void showTable(TfPelochildFrm &w)
    {
        table->show();
        table->setCtrlFrm(&w);
        table->showVals();
        settle();
    }

    // Handling one event can post another, so a single round may not be enough. The fixed count
    // keeps this from hanging if events keep coming.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    TrNeoGrid &grid() const { return *table->ngMarker; }
    QString cell(int col, int row) const { return grid().cellText(col, row); }

    // The cell rectangle is in viewport coordinates, so the mouse events go to the viewport and
    // not to the grid itself. The cell must already be in view: unlike typePosition(), this does
    // not scroll.
    void clickCell(int col, int row)
    {
        const QPoint p = grid().cellRect(col, row).center();
        QWidget *vp = grid().viewport();
        press(vp, p);
        release(vp, p);
    }

    // Types text into a position cell and leaves it with Enter.
    void typePosition(int row, const QString &text)
    {
        grid().scrollCellIntoView(TfPeloMarker2::colPosition, row);
        clickCell(TfPeloMarker2::colPosition, row);
        TrInplaceEdit *edit = grid().inplaceEdit();
        // A failed ASSERT returns from this helper only; the calling test carries on with its own
        // checks.
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible());
        // Emptying the editor first makes the typed text replace the old position instead of
        // adding to it. With an empty text the loop below sends nothing, and Enter commits an
        // empty cell.
        edit->selectAll();
        edit->del();
        for (QChar c : text) {
            // The key code is 0 because the character travels in the event's text. Events are sent
            // straight to the editor, so typing works although the table window does not accept
            // focus.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        settle();
    }

    QTemporaryDir dir;
    TRenderOption options;
    TableHost host;
    // Members are destroyed in reverse order, so the main window, with the area and table inside
    // it, goes before the host and the options that the table and charts were given pointers to.
    QMainWindow mainWindow;
    QMdiArea *area = new QMdiArea;
    TfPeloMarker2 *table = nullptr;
    int files = 0;
};

// 401 samples over 100 m put a point every 0.25 m, and the middle of the sweep lies at 50 m.
MeasurementRecipe distanceSweep(std::vector<MarkerRecipe> markers = {})
{
    MeasurementRecipe sweep;
    sweep.samples = bumpyTrace(401);
    sweep.distance = 100;
    sweep.markers = std::move(markers);
    return sweep;
}

TEST_F(MarkerTableWindow, WithoutAChartEveryCellIsDisabledAndTheButtonsDoNothing)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 30.f}}));
    showTable(w);
    // Shows that the cell was enabled with a chart, so the disabled cells below are the effect of
    // taking the chart away.
    EXPECT_TRUE(grid().cellEnabled(TfPeloMarker2::colNormal, 1));

    table->setCtrlFrm(nullptr);
    table->showVals();
    // Row 0 holds the column headers; marker n sits in row n, from 1 to 15.
    for (int r = 1; r <= 15; ++r)
        for (int c = 0; c < 8; ++c)
            ASSERT_FALSE(grid().cellEnabled(c, r)) << c << "," << r;
    EXPECT_EQ(cell(TfPeloMarker2::colPosition, 1), "");

    table->btnAllClear->click();
    table->btnAllOff->click();
    // The chart is still open and merely detached from the table, so its marker must keep both its
    // state and its position.
    EXPECT_TRUE(w.lvFile->markers[1].use);
    EXPECT_FLOAT_EQ(w.lvFile->markers[1].data.domainX, 30.f);
    EXPECT_TRUE(host.reported.empty());
}

TEST_F(MarkerTableWindow, ShowValsFillsTheRowsFromTheChart)
{
    // The braces give index, type, position and reference: marker 3 is a delta marker at 40 m
    // measured against M1.
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 12.345f}, {3, 1, 40.f, 1}}));
    showTable(w);
    EXPECT_EQ(cell(TfPeloMarker2::colPosition, 0), "Distance(m)");
    // Marker 1 is stored with reference 0 and marker 2 is not in the file at all, yet both show
    // their own number as reference. Only the delta row has that cell enabled.
    const struct {
        int row;
        bool normal, delta, off, referenceEnabled;
        const char *reference;
        const char *position;
    } rows[] = {
        {1, true, false, false, false, "M1", "12.35"}, // 12.345f is a hair above 12.345
        {3, false, true, false, true, "M1", "40.00"},
        {2, false, false, true, false, "M2", "0.00"},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(grid().cellDown(0, r.row), r.normal) << r.row;
        EXPECT_EQ(grid().cellDown(1, r.row), r.delta) << r.row;
        EXPECT_EQ(grid().cellDown(2, r.row), r.off) << r.row;
        EXPECT_EQ(grid().cellEnabled(3, r.row), r.referenceEnabled) << r.row;
        EXPECT_EQ(cell(3, r.row), r.reference) << r.row;
        EXPECT_EQ(cell(4, r.row), r.position) << r.row;
    }
}

TEST_F(MarkerTableWindow, HeadersAreNeverCutAndTheWindowHasOnlyACloseButton)
{
    EXPECT_TRUE(lumo::hasCloseButtonOnly(table));
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 12.5f}}));
    showTable(w);
    // Measured with the font the grid's text uses, because another font would give widths that say
    // nothing about clipping.
    const QFontMetrics fm(lumo::gridTextFont(grid()));
    for (const QString &position : {QStringLiteral("Frequency(MHz)"), QStringLiteral("Distance(m)")}) {
        // Both captions are put into the header by hand, so the column is checked against the
        // wider one whichever kind of sweep is open.
        grid().setCellText(TfPeloMarker2::colPosition, 0, position);
        for (int c = 0; c <= TfPeloMarker2::colPeakPrev; ++c) {
            const QString header = cell(c, 0);
            const QRect r = grid().cellRect(c, 0);
            EXPECT_GE(r.width(), fm.horizontalAdvance(header) + 4) << header.toStdString();
        }
    }
}

TEST_F(MarkerTableWindow, DeltaInRowFourSwitchesTheMarkerOnAndReports)
{
    TfPelochildFrm &w = open(distanceSweep());
    showTable(w);
    clickCell(TfPeloMarker2::colDelta, 4);

    // A reference into the chart's own data, so the checks after later clicks read the current
    // state and not a copy.
    const TLVDataMarker2 &m = w.lvFile->markers[4];
    EXPECT_TRUE(m.use);
    EXPECT_EQ(m.data.markerType, 1);
    EXPECT_TRUE(m.have);
    EXPECT_FLOAT_EQ(m.data.domainX, 50.f) << "a marker without a position starts in the middle";
    EXPECT_EQ(w.markerCur, 4);
    EXPECT_TRUE(grid().cellDown(TfPeloMarker2::colDelta, 4));
    EXPECT_FALSE(grid().cellDown(TfPeloMarker2::colNormal, 4));
    EXPECT_FALSE(grid().cellDown(TfPeloMarker2::colOff, 4));
    EXPECT_TRUE(grid().cellEnabled(TfPeloMarker2::colReference, 4));
    // back() on an empty vector is undefined, so this has to stop the test instead of just noting
    // a failure.
    ASSERT_FALSE(host.reported.empty());
    EXPECT_EQ(host.reported.back(), &w);

    // Clicking the pressed button again leaves it pressed; "Off" keeps type and position.
    clickCell(TfPeloMarker2::colDelta, 4);
    EXPECT_TRUE(grid().cellDown(TfPeloMarker2::colDelta, 4));
    clickCell(TfPeloMarker2::colOff, 4);
    EXPECT_FALSE(m.use);
    EXPECT_EQ(m.data.markerType, 1);
    EXPECT_FALSE(grid().cellEnabled(TfPeloMarker2::colReference, 4));
}

TEST_F(MarkerTableWindow, TypedPositionsAreBoundedRoundedAndKeptWhenNoNumber)
{
    TfPelochildFrm &w = open(distanceSweep({{2, 0, 30.f}}));
    showTable(w);
    // The cases share one marker and build on each other: the 100 expected after "-" and after the
    // empty text is what "99999" left behind. Reordering them changes the expected values.
    const struct {
        const char *typed;
        float stored;
        const char *shown;
    } cases[] = {
        {"12.346", 12.35f, "12.35"}, {"99999", 100.f, "100.00"},
        {"-", 100.f, "100.00"}, // no number: the position stays
        {"", 100.f, "100.00"},       {"7.125", 7.12f, "7.12"},
    };
    for (const auto &c : cases) {
        typePosition(2, QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(w.lvFile->markers[2].data.domainX, c.stored) << c.typed;
        EXPECT_EQ(cell(TfPeloMarker2::colPosition, 2), c.shown) << c.typed;
        EXPECT_EQ(w.markerCur, 2);
    }
}

TEST_F(MarkerTableWindow, TypedFrequenciesStayInsideTheSweep)
{
    MeasurementRecipe sweep = distanceSweep({{1, 0, 1500.f}});
    sweep.dtfType = 1;
    sweep.samples = std::vector<float>(201, 1.3f);
    // 1500000 kHz is 1500 MHz and the span is 1000 MHz, so positions run from 1000 to 2000. The
    // typed 500 and 2500 fall outside on either side.
    sweep.centerFreqKHz = 1500000;
    sweep.spanHz = 1000000000;
    TfPelochildFrm &w = open(sweep);
    showTable(w);
    EXPECT_EQ(cell(TfPeloMarker2::colPosition, 0), "Frequency(MHz)");
    typePosition(1, "500");
    EXPECT_FLOAT_EQ(w.lvFile->markers[1].data.domainX, 1000.f);
    typePosition(1, "2500");
    EXPECT_FLOAT_EQ(w.lvFile->markers[1].data.domainX, 2000.f);
}

TEST_F(MarkerTableWindow, ChoosingAReferenceStoresItsNumber)
{
    TfPelochildFrm &w = open(distanceSweep({{3, 0, 20.f}, {5, 1, 60.f, 1}}));
    showTable(w);
    // Marker 5 starts with reference 1, so both choices are real changes. The second one is the
    // row's own number, which is accepted too.
    for (int choice : {3, 5}) {
        clickCell(TfPeloMarker2::colReference, 5);
        TrInplaceComboBox *combo = grid().inplaceComboBox();
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->count(), 15)
            << "every marker is listed, also the row's own and markers that are off";
        EXPECT_EQ(combo->itemText(0), "M1");
        // Setting the index from code does not emit activated, which Qt keeps for choices made by
        // the user, so the signal is emitted by hand. M1 is item 0, hence the choice minus one.
        combo->setCurrentIndex(choice - 1);
        emit combo->activated(choice - 1);
        // Closes the list so that the next pass opens it afresh and the cell shows its own text
        // again.
        grid().hideEditor(false);
        settle();
        EXPECT_EQ(w.lvFile->markers[5].data.reference, choice);
        EXPECT_EQ(cell(TfPeloMarker2::colReference, 5), QStringLiteral("M%1").arg(choice));
    }
}

TEST_F(MarkerTableWindow, ATranslatedReferenceCaptionStillStoresItsNumber)
{
    // Has to exist before the table is filled, since the captions are made then, and has to live
    // until the end of the test.
    const TestTranslation translation({{"MarkerCaption", "M%1", QStringLiteral("Marker %1")}});
    TfPelochildFrm &w = open(distanceSweep({{3, 0, 20.f}, {12, 0, 50.f}, {5, 1, 60.f, 1}}));
    showTable(w);
    EXPECT_EQ(cell(TfPeloMarker2::colReference, 5), "Marker 1");
    // With "Marker 12" the number cannot be had by dropping one leading letter, and two digits
    // show that the whole number is stored.
    for (int choice : {12, 3}) {
        clickCell(TfPeloMarker2::colReference, 5);
        TrInplaceComboBox *combo = grid().inplaceComboBox();
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->itemText(choice - 1), QStringLiteral("Marker %1").arg(choice));
        combo->setCurrentIndex(choice - 1);
        emit combo->activated(choice - 1);
        grid().hideEditor(false);
        settle();
        EXPECT_EQ(w.lvFile->markers[5].data.reference, choice);
        EXPECT_EQ(cell(TfPeloMarker2::colReference, 5), QStringLiteral("Marker %1").arg(choice));
    }
}

TEST_F(MarkerTableWindow, AllClearSwitchesEveryMarkerOffAtZero)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 10.f}, {2, 1, 20.f, 1}, {15, 0, 90.f}}));
    showTable(w);
    table->btnAllClear->click();
    for (int r = 1; r <= 15; ++r) {
        const TLVDataMarker2 &m = w.lvFile->markers[r];
        EXPECT_FALSE(m.use) << r;
        EXPECT_FLOAT_EQ(m.data.domainX, 0.f) << r;
        EXPECT_EQ(cell(TfPeloMarker2::colPosition, r), "0.00") << r;
        EXPECT_TRUE(grid().cellDown(TfPeloMarker2::colOff, r)) << r;
    }
    // A marker switched on again stays at 0: it had a position.
    clickCell(TfPeloMarker2::colNormal, 2);
    // Compare a marker that had no position yet, which starts in the middle of the sweep at 50.
    EXPECT_FLOAT_EQ(w.lvFile->markers[2].data.domainX, 0.f);

    // "All off" keeps the positions.
    w.lvFile->markers[2].data.domainX = 33.f;
    table->btnAllOff->click();
    EXPECT_FALSE(w.lvFile->markers[2].use);
    EXPECT_FLOAT_EQ(w.lvFile->markers[2].data.domainX, 33.f);
}

TEST_F(MarkerTableWindow, PeakButtonsMoveTheMarkerAndUpdateOnlyTheirRow)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 10.f}, {2, 0, 20.f}}));
    showTable(w);
    // The cell still reads 20.00. A refill of the whole table, such as the host does on a report,
    // would turn it into 21.00 and fail the last check.
    w.lvFile->markers[2].data.domainX = 21.f; // not yet shown
    clickCell(TfPeloMarker2::colPeak, 1);
    EXPECT_EQ(w.markerCur, 1);
    // The trace has bumps at 25 m and 75 m, and the second is the higher one. A search that
    // stopped at the nearest bump from 10 m would end near 25.
    EXPECT_GT(w.lvFile->markers[1].data.domainX, 70.f) << "the highest bump lies at 3/4 of the sweep";
    EXPECT_EQ(cell(TfPeloMarker2::colPosition, 1), lumo::positionText(w.lvFile->markers[1].data.domainX));
    EXPECT_EQ(cell(TfPeloMarker2::colPosition, 2), "20.00");
}

TEST_F(MarkerTableWindow, DraggingAMarkerUpdatesOnlyItsRow)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 30.f}, {2, 0, 60.f}}));
    showTable(w);
    const QRect plot = w.flvRender->chartData;
    const int y = plot.center().y();
    // x is the marker's horizontal place in the chart widget in pixels, while domainX is its
    // position in metres. The press must land on it to pick the marker up.
    const int x = w.lvFile->markers[1].x;
    press(&w, {x, y});                        // picking the marker refills the whole table
    w.lvFile->markers[2].data.domainX = 61.f; // a change the table has not been told about
    move(&w, {x + 40, y});
    const QString during = cell(TfPeloMarker2::colPosition, 1);
    // Read before the button is released, so it proves that the row follows during the drag and
    // not just at its end.
    EXPECT_NE(during, "30.00");
    EXPECT_EQ(during, lumo::positionText(w.lvFile->markers[1].data.domainX));
    move(&w, {x + 80, y});
    release(&w, {x + 80, y});
    EXPECT_EQ(cell(TfPeloMarker2::colPosition, 1), lumo::positionText(w.lvFile->markers[1].data.domainX));
    // Still the old text although the data says 61, so neither the moves nor the release refilled
    // the other rows.
    EXPECT_EQ(cell(TfPeloMarker2::colPosition, 2), "60.00");
}

TEST_F(MarkerTableWindow, ClicksInTheTableLeaveTheChartWindowActive)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 30.f}}));
    // Taken before the table appears, so that every later step is compared with the state before
    // it.
    QMdiSubWindow *sub = area->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    showTable(w);
    // A widget has a window handle only once its native window exists, so this can be checked only
    // after showing.
    ASSERT_TRUE(table->windowHandle());
    EXPECT_TRUE(table->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(table->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(table->windowFlags().testFlag(Qt::Tool));

    // Activation changes arrive as events, so they are let through before looking; otherwise a
    // stolen activation could go unnoticed.
    auto chartStaysActive = [&](const char *step) {
        settle();
        EXPECT_EQ(QApplication::activeWindow(), &mainWindow) << step;
        EXPECT_EQ(area->activeSubWindow(), sub) << step;
    };
    chartStaysActive("after showing");
    clickCell(TfPeloMarker2::colDelta, 1);
    chartStaysActive("after a check button");
    clickCell(TfPeloMarker2::colPeakNext, 1);
    chartStaysActive("after a peak button");
    table->btnAllOff->click();
    chartStaysActive("after All off");
    typePosition(1, "42");
    chartStaysActive("after typing a position");
    EXPECT_FLOAT_EQ(w.lvFile->markers[1].data.domainX, 42.f);
    // Checked again because opening an editor must not leave the table accepting focus.
    EXPECT_TRUE(table->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

TEST_F(MarkerTableWindow, ClosingTheShownChartLeavesTheTableWithoutOne)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 30.f}}));
    showTable(w);
    area->closeAllSubWindows();
    // Nothing here calls setCtrlFrm(nullptr), so the table itself has to let go of a chart that is
    // closed and destroyed; otherwise showVals() below would use a dangling pointer.
    delete &w;
    settle();
    EXPECT_EQ(table->ctrlFrm(), nullptr);
    table->showVals();
    EXPECT_FALSE(grid().cellEnabled(TfPeloMarker2::colNormal, 1));
    table->btnAllClear->click(); // nothing to act on: no crash
}

} // namespace
