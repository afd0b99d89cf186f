// The grid widget on the offscreen platform: spans, scrolling with fixed rows, clicks and button events,
// in-place editors with Enter, Escape and their filters, wheel and hints. Synthetic events, pixel probes.
#include "controls/ImageList.h"
#include "controls/TrInplaceComboBox.h"
#include "controls/TrInplaceEdit.h"
#include "controls/TrNeoGrid.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Strong colours that buildMarkerGrid gives to the cell lines and the header, so that a single
// pixel tells a probe what was painted there.
const QColor kLine(255, 0, 0);
const QColor kHeader(255, 255, 0);
// Set column widths, 408 in total. The tests choose grid widths on either side of that sum to get
// scrolling or stretching.
const int kWidths[] = {44, 44, 44, 70, 78, 40, 48, 40};

// Delivers the event synchronously, so its effects can be checked right after the call. The held
// argument is the button state after the event: left for a press, none for a release.
void mouse(QWidget *w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void press(QWidget *w, QPoint p)
{
    mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
}

void release(QWidget *w, QPoint p)
{
    mouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

// Sends the press and the release straight to the widget, whatever has the focus. The release
// follows even when the press closed an editor, so the widget has to outlive its own press.
void key(QWidget *w, int k, const QString &text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &up);
}

// For letters and digits the Qt key code equals the upper-case character code; the text passed
// along keeps the original case, and that is what an edit box inserts.
void type(QWidget *w, const QString &text)
{
    for (QChar ch : text) {
        int k = ch.toUpper().unicode();
        if (ch == QLatin1Char('.'))
            k = Qt::Key_Period;
        else if (ch == QLatin1Char('-'))
            k = Qt::Key_Minus;
        key(w, k, QString(ch));
    }
}

void wheel(QWidget *w, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The point lies below the 36 pixel header row, over the body. The delta is passed as the
    // angle delta, where 120 is one notch and a negative value scrolls down; the pixel delta stays
    // empty.
    const QPointF p(20, 60);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

// Records the events of one grid signal with the arguments (Sender, Col, Row).
struct CellEvents {
    struct Call {
        QObject *sender;
        int col, row;
    };
    std::vector<Call> calls;
    // Accepts any signal with these three arguments. The connection captures this object's
    // address, so a recorder has to stay in place, uncopied, while the grid raises events.
    template <class Signal>
    CellEvents(TrNeoGrid &grid, Signal signal)
    {
        QObject::connect(&grid, signal, [this](QObject *s, int c, int r) { calls.push_back({s, c, r}); });
    }
    int size() const { return int(calls.size()); }
    void clear() { calls.clear(); }
    // Uses at(), so an index beyond the recorded calls throws and fails the test instead of
    // reading past the end.
    const Call &operator[](int i) const { return calls.at(std::size_t(i)); }
};

// Counts paints of a widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the widget still paints while being counted.
        return false;
    }
};

class GridTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so scroll position, open editors and
    // connections do not carry over from one test to the next.
    TrNeoGrid grid;

    // A grid set up like the marker table: a header row, three check buttons, a drop-down, a float edit box,
    // three buttons whose header is merged.
    void buildMarkerGrid(int width, int height)
    {
        grid.resize(width, height);
        // This is a copy; the changes below take effect through setDrawingInfo.
        auto info = grid.DrawingInfo();
        // Both axes stretch just when the client is larger than the set sizes, so the size passed
        // in decides whether a test sees scrolling or stretching.
        info.StretchMode = gdismMinWidthHeight;
        info.BorderColor = kLine;
        info.CellFixedBackColor = kHeader;
        info.CellFixedBold = false;
        info.InplaceCtrlSizeMode = gdicsmCellHeight;
        grid.setDrawingInfo(info);
        grid.setGridCellColCount(8);
        grid.setGridCellRowCount(16);
        grid.setGridCellFixedCol(0);
        grid.setGridCellFixedRow(1);
        // Runs before the heights and widths are set, because cleaning with true puts row and
        // column sizes back to their defaults.
        grid.cleanGrid(true);
        // The several hundred setter calls that follow share one update bracket, so the grid does
        // not repaint for each of them.
        grid.beginUpdate();
        const char *headers[] = {"Normal", "Delta", "Off", "Reference", "Frequency(MHz)"};
        for (int c = 0; c < 5; ++c)
            grid.setCellText(c, 0, QString::fromLatin1(headers[c]));
        // The spans count additional cells: 2 more columns and 0 more rows from column 5 make one
        // block over columns 5 to 7. Its text is set on the owner, column 5.
        grid.mergeCell(5, 0, 2, 0);
        grid.setCellText(5, 0, QStringLiteral("Peak Marker"));
        for (int r = 0; r < 16; ++r)
            grid.setRowHeight(r, 36);
        // Starts at 1 so that the header row keeps its plain text cells, which react to a click
        // without a button event.
        for (int r = 1; r < 16; ++r) {
            for (int c = 0; c < 3; ++c)
                grid.setCellType(c, r, gdctCheckButton);
            grid.setCellType(3, r, gdctCombobox);
            // The text carries the row number, so row 4 shows "M4". The drop-down test relies on
            // this to find the preselected item.
            grid.setCellText(3, r, QStringLiteral("M%1").arg(r));
            grid.setCellType(4, r, gdctEditboxFloat);
            grid.setCellText(4, r, QStringLiteral("12.50"));
            const char *peaks[] = {"<", "Peak", ">"};
            for (int c = 5; c < 8; ++c) {
                grid.setCellType(c, r, gdctButton);
                grid.setCellText(c, r, QString::fromLatin1(peaks[c - 5]));
            }
        }
        for (int c = 0; c < 8; ++c)
            grid.setColWidth(c, kWidths[c]);
        grid.endUpdate();
        grid.show();
        // Lets the show and the resulting layout go through before a test reads cell rectangles or
        // scroll ranges.
        QApplication::processEvents();
    }

    // Viewport coordinates at the current scroll position; for a merged cell this is the centre of
    // the whole block.
    QPoint centre(int col, int row) const { return grid.cellRect(col, row).center(); }

    void click(int col, int row)
    {
        press(grid.viewport(), centre(col, row));
        // The centre is computed afresh for the release, so it still hits the cell if the press
        // scrolled the grid.
        release(grid.viewport(), centre(col, row));
    }

    // grab() renders the viewport at once, so a probe sees the current state without waiting for a
    // paint event.
    QImage shot() { return grid.viewport()->grab().toImage(); }
};

TEST_F(GridTest, MergeMakesOneOwnerAndIgnoresOverlappingOrOutsideBlocks)
{
    buildMarkerGrid(500, 300);
    EXPECT_EQ(grid.getCell(5, 0)->fHSpan, 2);
    EXPECT_FALSE(grid.getCell(5, 0)->bMergedCell);
    // Covered cells carry the merged mark and answer with the owner's position and rectangle, so a
    // caller can start from any cell of the block.
    for (int c = 6; c <= 7; ++c) {
        EXPECT_TRUE(grid.getCell(c, 0)->bMergedCell);
        EXPECT_EQ(grid.cellOwner(c, 0), QPoint(5, 0));
        EXPECT_EQ(grid.cellRect(c, 0), grid.cellRect(5, 0));
    }
    const QRect block = grid.cellRect(5, 0);
    EXPECT_EQ(block.left(), grid.cellRect(5, 1).left());
    EXPECT_EQ(block.right(), grid.cellRect(7, 1).right());

    struct Case {
        int col, row, h, v;
    };
    // Each entry breaks a different rule. Spans are additional cells, so {6, 1, 2, 0} would need
    // column 8 where the last is 7, and {0, 15, 0, 1} would need row 16 where the last is 15.
    const Case rejected[] = {
        {6, 0, 1, 0},  // starts on a covered cell
        {4, 0, 1, 0},  // would cover the owner of another block
        {5, 0, 0, 0},  // would shrink the existing block and orphan its covered cells
        {7, 0, 0, 1},  // covered cell as owner of a new block
        {6, 1, 2, 0},  // leaves the grid to the right
        {0, 15, 0, 1}, // leaves the grid at the bottom
        {-1, 0, 1, 0}, // outside
        {0, 1, -1, 0}, // negative span
    };
    // The cases run on the same grid, so the existing block is checked after each one: a refused
    // merge must change nothing.
    for (const auto &c : rejected) {
        EXPECT_FALSE(grid.mergeCell(c.col, c.row, c.h, c.v))
            << c.col << "," << c.row << " " << c.h << "x" << c.v;
        EXPECT_EQ(grid.getCell(5, 0)->fHSpan, 2);
        EXPECT_EQ(grid.getCell(5, 0)->fVSpan, 0);
    }
    EXPECT_FALSE(grid.getCell(6, 1)->bMergedCell);
    EXPECT_EQ(grid.cellAt(grid.cellRect(7, 0).center()), QPoint(5, 0));

    // No cell line is painted inside the merged header, while the rows below keep theirs.
    const QImage img = shot();
    // fPos2 is one past the column's last pixel and therefore the x of the line itself. The grid
    // is not scrolled here, so the value also serves as a viewport coordinate.
    const int lineX = grid.colInfo(5).fPos2; // the gap between columns 5 and 6
    EXPECT_NE(img.pixelColor(lineX, block.center().y()), kLine);
    // Probes 3 pixels down in row 1 to show that the same x does carry a line where the cells are
    // not merged.
    EXPECT_EQ(img.pixelColor(lineX, grid.cellRect(5, 1).top() + 3), kLine);
}

TEST_F(GridTest, SetTextRepaintsOnlyOnChangeAndUpdateBracketsDeferPainting)
{
    buildMarkerGrid(500, 300);
    PaintCounter counter;
    grid.viewport()->installEventFilter(&counter);
    // Flushes paints still pending from the setup, so that the count starts from zero with nothing
    // queued.
    QApplication::processEvents();
    counter.paints = 0;

    grid.setCellText(4, 2, QStringLiteral("12.50")); // the text it already has
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    grid.setCellText(4, 2, QStringLiteral("7.25"));
    QApplication::processEvents();
    // At least one, since the platform may deliver more than one paint for a change.
    EXPECT_GE(counter.paints, 1);

    counter.paints = 0;
    grid.beginUpdate();
    grid.beginUpdate(); // brackets nest
    grid.setCellText(4, 3, QStringLiteral("1.00"));
    grid.setColWidth(4, 90);
    // Closes the inner bracket alone: the depth goes from 2 to 1, so the changed text and width
    // still wait. The outer endUpdate below releases them.
    grid.endUpdate();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    grid.endUpdate();
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1);

    grid.setCellText(99, 2, QStringLiteral("x")); // outside the grid: ignored
    EXPECT_EQ(grid.getCell(99, 2), nullptr);
    EXPECT_EQ(grid.cellText(99, 2), QString());
}

TEST_F(GridTest, CellImagesAreDrawnCentredAndGreyedWhenDisabled)
{
    buildMarkerGrid(500, 400);
    // The list belongs to the grid and dies with it: the grid must not be called back while it is destroyed.
    auto *images = new lumo::ImageList(QSize(32, 32), &grid);
    // 32 pixels fit inside the cell, whose row is 36 high and whose column is at least 44 wide, so
    // the cell's centre pixel belongs to the image.
    QPixmap blue(32, 32);
    blue.fill(QColor(0, 0, 255));
    images->add(blue);
    grid.setImageList(images);
    grid.setCellImage(1, 2, 0);
    const QPoint c = grid.cellRect(1, 2).center();
    EXPECT_EQ(shot().pixelColor(c), QColor(0, 0, 255));
    grid.setCellEnabled(1, 2, false);
    const QColor greyed = shot().pixelColor(c);
    EXPECT_NE(greyed, QColor(0, 0, 255));
    // Grey means nearly equal channels. The untouched blue would differ by 255, so a tolerance of
    // 40 leaves room for a tint but not for the original colour.
    EXPECT_LT(std::abs(greyed.red() - greyed.blue()), 40) << "a disabled image is drawn in grey";
    // The list holds one image, so 0 is its single valid index. The pixel must then differ from
    // the greyed image, which shows that the old one is gone too.
    grid.setCellImage(1, 2, 5); // not in the list: nothing drawn, no crash
    EXPECT_NE(shot().pixelColor(c), greyed);
}

TEST_F(GridTest, DegenerateShapesPaintAndHitNothing)
{
    grid.resize(200, 100);
    grid.show();
    struct Case {
        int cols, rows, fixedCols, fixedRows;
    };
    // No cells at all, rows without columns, more fixed columns and rows than exist (5 of 3 and 7
    // of 2), and a single cell. The same grid is reshaped each time, so growing and shrinking are
    // covered as well.
    for (const auto &c : {Case{0, 0, 1, 1}, Case{0, 5, 0, 0}, Case{3, 2, 5, 7}, Case{1, 1, 0, 0}}) {
        grid.setGridCellColCount(c.cols);
        grid.setGridCellRowCount(c.rows);
        grid.setGridCellFixedCol(c.fixedCols);
        grid.setGridCellFixedRow(c.fixedRows);
        // Taking the picture forces a paint of the shape just set.
        EXPECT_FALSE(shot().isNull());
        const QPoint far(190, 90);
        EXPECT_EQ(grid.cellAt(far), QPoint(-1, -1)) << c.cols << "x" << c.rows;
        press(grid.viewport(), far);
        release(grid.viewport(), far);
        EXPECT_FALSE(grid.isEditorShown());
        // The counts used as indices point one past the last column and row, which must give an
        // empty rectangle.
        EXPECT_EQ(grid.cellRect(c.cols, c.rows), QRect());
    }
}

TEST_F(GridTest, CleanGridResetsCellsSpansAndSizes)
{
    buildMarkerGrid(500, 300);
    grid.setCellEnabled(1, 1, false);
    grid.setCellDown(0, 1, true);
    grid.cleanGrid(true);
    // One cell for each kind of leftover state: the merge owner, a covered cell, the disabled
    // cell, the pressed one and a former float editor.
    for (auto cell : {QPoint(5, 0), QPoint(6, 0), QPoint(1, 1), QPoint(0, 1), QPoint(4, 1)}) {
        const auto *c = grid.getCell(cell.x(), cell.y());
        EXPECT_EQ(c->fCellType, gdctText);
        EXPECT_TRUE(c->fEnable);
        EXPECT_FALSE(c->fDown);
        EXPECT_FALSE(c->bMergedCell);
        EXPECT_EQ(c->fHSpan, 0);
        EXPECT_EQ(c->fImgIndex, -1);
        EXPECT_EQ(c->fAlignment, Qt::AlignHCenter);
    }
    // Row heights had been set to 36 and column widths to kWidths, so the defaults here come from
    // the true argument.
    EXPECT_EQ(grid.rowInfo(3).fSize, grid.GridCellDefaultHeight());
    EXPECT_EQ(grid.colInfo(3).fSize, grid.GridCellDefaultWidth());
    // Cleaned cells take their background from the drawing info, body and fixed row each from its
    // own colour.
    EXPECT_EQ(grid.getCell(4, 4)->fBackColor, grid.DrawingInfo().CellBackColor);
    EXPECT_EQ(grid.getCell(4, 0)->fBackColor, kHeader);
}

TEST_F(GridTest, NarrowGridKeepsColumnWidthsAndScrollsWideGridStretches)
{
    // 300 pixels are fewer than the 408 of the set widths, so the columns stay as set and the rest
    // is reached by scrolling.
    buildMarkerGrid(300, 300);
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(grid.colInfo(c).fPos2 - grid.colInfo(c).fPos1, kWidths[c]) << "column " << c;

    // Scrolled to the far right, the last column ends inside the viewport.
    grid.setScrollX(grid.horizontalScrollBar()->maximum());
    // QRect::right() is the last pixel inside the rectangle, hence the comparison with width - 1.
    EXPECT_LE(grid.cellRect(7, 3).right(), grid.viewport()->width() - 1);
    EXPECT_EQ(grid.cellAt(grid.cellRect(7, 3).center()), QPoint(7, 3));

    grid.resize(700, 300);
    // The resize has to be processed before the scroll bar's visibility and the new column
    // positions can be read.
    QApplication::processEvents();
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    // With no horizontal range left, the offset from the earlier scroll must fall back to 0, or
    // the columns would stay shifted.
    EXPECT_EQ(grid.scrollX(), 0);
    for (int c = 0; c < 8; ++c)
        EXPECT_GT(grid.colInfo(c).fPos2 - grid.colInfo(c).fPos1, kWidths[c]) << "column " << c;
    // Allows 2 pixels for the right border and the clipping of the last column.
    EXPECT_GE(grid.colInfo(7).fPos2, grid.viewport()->width() - 2);
    // The sixteen rows are taller than the grid: they keep their height and scroll.
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.rowInfo(5).fPos2 - grid.rowInfo(5).fPos1, 36);
}

TEST_F(GridTest, FixedRowStaysOnTopWhileTheBodyScrolls)
{
    buildMarkerGrid(500, 200);
    const QRect header = grid.cellRect(4, 0);
    const QRect row1 = grid.cellRect(4, 1);
    grid.setScrollY(50);
    EXPECT_EQ(grid.scrollY(), 50);
    EXPECT_EQ(grid.cellRect(4, 0), header);
    // The body moves by exactly the scroll offset while the header rectangle above stays the same.
    EXPECT_EQ(grid.cellRect(4, 1).top(), row1.top() - 50);

    const QImage img = shot();
    // Probes near both the top and the bottom of the header, because body rows now lie behind it
    // and must not show through anywhere.
    EXPECT_EQ(img.pixelColor(header.left() + 2, header.top() + 2), kHeader);
    EXPECT_EQ(img.pixelColor(header.left() + 2, header.bottom() - 2), kHeader);
    // Below the header the body shows its own cells, and a point on the header hits the header only.
    EXPECT_NE(img.pixelColor(header.left() + 2, header.bottom() + 6), kHeader);
    EXPECT_EQ(grid.cellAt(QPoint(header.left() + 2, header.top() + 2)), QPoint(4, 0));
    // An offset of 50 is more than one row of 36 and less than two, so row 1 is entirely behind
    // the header and the first visible body pixels belong to row 2.
    EXPECT_EQ(grid.cellAt(QPoint(header.left() + 2, grid.fixedRowsExtent() + 1)).y(), 2);
}

TEST_F(GridTest, ClicksRaiseButtonEventsOnlyForEnabledButtonsReleasedOnTheSameCell)
{
    buildMarkerGrid(500, 400);
    CellEvents buttons(grid, &TrNeoGrid::OnCellButtonClick);
    CellEvents clicks(grid, &TrNeoGrid::OnCellClick);

    struct Case {
        const char *what;
        int col, row;
        bool enabled;
        bool buttonEvent;
        bool downAfter;
    };
    // A push button springs back after the click while a check button stays down. Disabled buttons
    // and text cells raise no button event, though OnCellClick still comes once for each.
    const Case cases[] = {
        {"push button", 6, 2, true, true, false},
        {"check button toggles", 1, 3, true, true, true},
        {"disabled check button", 2, 4, false, false, false},
        {"disabled push button", 5, 5, false, false, false},
        {"text cell", 4, 0, true, false, false},
    };
    for (const auto &c : cases) {
        grid.setCellEnabled(c.col, c.row, c.enabled);
        buttons.clear();
        clicks.clear();
        click(c.col, c.row);
        // An assertion rather than an expectation, because the lines below read the first recorded
        // event.
        ASSERT_EQ(buttons.size(), c.buttonEvent ? 1 : 0) << c.what;
        if (c.buttonEvent) {
            EXPECT_EQ(buttons[0].sender, &grid) << c.what;
            EXPECT_EQ(buttons[0].col, c.col) << c.what;
            EXPECT_EQ(buttons[0].row, c.row) << c.what;
        }
        EXPECT_EQ(clicks.size(), 1) << c.what;
        EXPECT_EQ(grid.cellDown(c.col, c.row), c.downAfter) << c.what;
    }

    // Pressing one button and releasing over another clicks nothing.
    buttons.clear();
    press(grid.viewport(), centre(5, 2));
    release(grid.viewport(), centre(7, 2));
    EXPECT_EQ(buttons.size(), 0);
}

TEST_F(GridTest, PressedButtonLooksPressedWhileHeld)
{
    buildMarkerGrid(500, 400);
    const QRect r = grid.cellRect(6, 2);
    // Close to the corner, so the probe meets the button's face or edge and not the text in its
    // centre.
    const QPoint probe(r.left() + 3, r.top() + 3);
    const QColor up = shot().pixelColor(probe);
    press(grid.viewport(), r.center());
    const QColor held = shot().pixelColor(probe);
    EXPECT_NE(held, up);
    release(grid.viewport(), r.center());
    mouse(grid.viewport(), QEvent::Leave, QPoint(), Qt::NoButton);
    // Takes the pointer off the button before the last probe, so it is compared under the same
    // condition as the first picture, when nothing hovered over it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid.viewport(), &leave);
    EXPECT_EQ(shot().pixelColor(probe), up);
}

TEST_F(GridTest, PartlyHiddenButtonScrollsIntoViewWhenClicked)
{
    buildMarkerGrid(500, 200);
    grid.setScrollY(20); // row 1 now lies partly under the header
    // Makes sure the scroll really hid part of the row; otherwise the final check would prove
    // nothing.
    ASSERT_LT(grid.cellRect(6, 1).top(), grid.fixedRowsExtent());
    // A point 3 pixels below the header, in the part of the button that is still visible. A click
    // at the cell's centre would not be certain to lie there.
    const QPoint visible(grid.cellRect(6, 1).center().x(), grid.fixedRowsExtent() + 3);
    press(grid.viewport(), visible);
    release(grid.viewport(), visible);
    // The row now starts right where the header ends, so the whole button is in view.
    EXPECT_EQ(grid.cellRect(6, 1).top(), grid.fixedRowsExtent());
}

TEST(GridEditFilter, AcceptsCharactersByKind)
{
    struct Case {
        TrGridDataCellType kind;
        char ch;
        // What the box already holds when the character arrives; whether a minus or a point is
        // accepted depends on it.
        const char *text;
        bool accepted;
    };
    // Numeric takes digits alone, Int adds a minus in an empty box, and Float also one decimal
    // point. Backspace, Return and Escape pass because they are commands to the editor and not
    // text, and a plain edit box takes letters too.
    const Case cases[] = {
        {gdctEditboxNumeric, '7', "12", true}, {gdctEditboxNumeric, '-', "", false},
        {gdctEditboxNumeric, '.', "1", false}, {gdctEditboxInt, '-', "", true},
        {gdctEditboxInt, '-', "3", false},     {gdctEditboxInt, '.', "3", false},
        {gdctEditboxFloat, '.', "1", true},    {gdctEditboxFloat, '.', "1.2", false},
        {gdctEditboxFloat, '-', "", true},     {gdctEditboxFloat, '-', "1", false},
        {gdctEditboxFloat, 'a', "", false},    {gdctEditboxFloat, ' ', "", false},
        {gdctEditboxFloat, '\b', "1.2", true}, {gdctEditboxFloat, '\r', "", true},
        {gdctEditboxFloat, '\x1b', "", true},  {gdctEditbox, 'a', "x", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(
            lumo::gridEditAcceptsChar(c.kind, QChar(c.ch), QString::fromLatin1(c.text), QLatin1Char('.')),
            c.accepted)
            << "kind " << c.kind << " char '" << c.ch << "' after \"" << c.text << "\"";
    }
    // The decimal point is the locale's.
    EXPECT_TRUE(lumo::gridEditAcceptsChar(gdctEditboxFloat, QLatin1Char(','), "1", QLatin1Char(',')));
    // With a comma as separator the point is an ordinary unwanted character.
    EXPECT_FALSE(lumo::gridEditAcceptsChar(gdctEditboxFloat, QLatin1Char('.'), "1", QLatin1Char(',')));
}

TEST_F(GridTest, FloatEditorFiltersTypingAndEnterKeepsTheText)
{
    buildMarkerGrid(500, 400);
    CellEvents changes(grid, &TrNeoGrid::OnExtCtrlChange);
    CellEvents exits(grid, &TrNeoGrid::OnExtCtrlExit);
    click(4, 2);
    ASSERT_TRUE(grid.isEditorShown());
    TrInplaceEdit *edit = grid.inplaceEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    // The editor covers its cell exactly, so both rectangles can be compared directly.
    EXPECT_EQ(edit->geometry(), grid.cellRect(4, 2));
    // The whole text is selected on opening, so the first accepted character replaces it.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("12.50"));

    // The 1 replaces the selected "12.50"; the second point and the letter are refused, which
    // leaves "1.23". Four accepted characters make the four change events expected below.
    type(edit, QStringLiteral("1.2.3a"));
    EXPECT_EQ(edit->text(), QStringLiteral("1.23"));
    EXPECT_EQ(grid.cellText(4, 2), QStringLiteral("1.23")) << "every change reaches the cell";
    EXPECT_EQ(changes.size(), 4);
    EXPECT_EQ(exits.size(), 0);

    key(edit, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(grid.isEditorShown());
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(grid.cellText(4, 2), QStringLiteral("1.23"));
    ASSERT_EQ(exits.size(), 1);
    EXPECT_EQ(exits[0].col, 4);
    EXPECT_EQ(exits[0].row, 2);
}

TEST_F(GridTest, EscapeRestoresTheTextAndStillRaisesExit)
{
    buildMarkerGrid(500, 400);
    CellEvents exits(grid, &TrNeoGrid::OnExtCtrlExit);
    click(4, 3);
    TrInplaceEdit *edit = grid.inplaceEdit();
    ASSERT_NE(edit, nullptr);
    // The selected "12.50" still counts as content, so the minus is refused; the 8 then replaces
    // the selection.
    type(edit, QStringLiteral("-8"));
    EXPECT_EQ(grid.cellText(4, 3), QStringLiteral("8")) << "a minus only enters an empty box";
    key(edit, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(grid.isEditorShown());
    // Typing had already written "8" to the cell, so Escape has to bring back the text from before
    // the editor opened.
    EXPECT_EQ(grid.cellText(4, 3), QStringLiteral("12.50"));
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(GridTest, ClickingAnotherCellLeavesTheEditorKeepingItsText)
{
    buildMarkerGrid(500, 400);
    // Qt reports keyboard focus just for widgets in the active window, so without this the focus
    // check below could fail.
    grid.activateWindow();
    QApplication::processEvents();
    CellEvents exits(grid, &TrNeoGrid::OnExtCtrlExit);
    CellEvents buttons(grid, &TrNeoGrid::OnCellButtonClick);
    click(4, 2);
    ASSERT_TRUE(grid.inplaceEdit()->hasFocus());
    type(grid.inplaceEdit(), QStringLiteral("7"));
    click(6, 5);
    EXPECT_FALSE(grid.isEditorShown());
    EXPECT_EQ(grid.cellText(4, 2), QStringLiteral("7"));
    ASSERT_EQ(exits.size(), 1);
    // The exit event names the cell that was edited, row 2, and not the one in row 5 that was
    // clicked.
    EXPECT_EQ(exits[0].row, 2);
    EXPECT_EQ(buttons.size(), 1) << "the click itself still reaches the button";
}

TEST_F(GridTest, HideEditorCancelsOrKeepsAndDoesNothingWithoutAnEditor)
{
    buildMarkerGrid(500, 400);
    CellEvents exits(grid, &TrNeoGrid::OnExtCtrlExit);
    // No editor is open yet, so there is nothing to leave and no exit event may come.
    grid.hideEditor(true);
    EXPECT_EQ(exits.size(), 0);

    for (bool cancel : {true, false}) {
        // Resets the text for each round; the events are cleared after it so that only the closing
        // below is counted.
        grid.setCellText(4, 5, QStringLiteral("3.00"));
        exits.clear();
        click(4, 5);
        type(grid.inplaceEdit(), QStringLiteral("9"));
        grid.hideEditor(cancel);
        EXPECT_FALSE(grid.isEditorShown());
        EXPECT_EQ(grid.cellText(4, 5), cancel ? QStringLiteral("3.00") : QStringLiteral("9")) << cancel;
        EXPECT_EQ(exits.size(), 1) << cancel;
    }
}

TEST_F(GridTest, EditorWithCompletionStringsRefusesOtherTextOnClose)
{
    buildMarkerGrid(500, 400);
    grid.setCellType(4, 6, gdctEditbox);
    grid.setCellText(4, 6, QStringLiteral("alpha"));
    // The handler fills the caller's list through the pointer while the signal is being raised;
    // the grid uses the strings once the call returns.
    QObject::connect(&grid, &TrNeoGrid::OnExtCtrlItems, [](QObject *, int, int, QStringList *items) {
        *items << QStringLiteral("alpha") << QStringLiteral("beta");
    });
    for (const auto &[typed, kept] : {std::pair{"beta", "beta"}, std::pair{"gamma", "alpha"}}) {
        // The first round leaves "beta" in the cell, so the starting text is restored before the
        // next one.
        grid.setCellText(4, 6, QStringLiteral("alpha"));
        click(4, 6);
        // setText puts the whole word in at once; the check against the strings happens when Enter
        // closes the editor. "gamma" is not among them, so the cell returns to "alpha".
        grid.inplaceEdit()->setText(QString::fromLatin1(typed));
        key(grid.inplaceEdit(), Qt::Key_Enter, QStringLiteral("\r"));
        EXPECT_EQ(grid.cellText(4, 6), QString::fromLatin1(kept)) << typed;
    }
}

TEST_F(GridTest, DropDownListsItemsSelectsTheCellTextAndReportsTheChoice)
{
    buildMarkerGrid(500, 400);
    int items = 0;
    CellEvents changes(grid, &TrNeoGrid::OnExtCtrlChange);
    CellEvents exits(grid, &TrNeoGrid::OnExtCtrlExit);
    QObject::connect(&grid, &TrNeoGrid::OnExtCtrlItems, [&items](QObject *, int, int, QStringList *list) {
        // Counts how often the grid asks for the strings: once for opening the list.
        ++items;
        for (int i = 1; i <= 15; ++i)
            *list << QStringLiteral("M%1").arg(i);
    });
    click(3, 4);
    ASSERT_TRUE(grid.isEditorShown());
    ASSERT_EQ(items, 1);
    TrInplaceComboBox *combo = grid.inplaceComboBox();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 15);
    EXPECT_EQ(combo->currentText(), QStringLiteral("M4"));
    EXPECT_EQ(combo->geometry(), grid.cellRect(3, 4));
    EXPECT_EQ(combo->maxVisibleItems(), 15);
    // The row height from buildMarkerGrid less 6, with the editors set to follow the cell height
    // by gdicsmCellHeight.
    EXPECT_EQ(combo->itemHeight(), 36 - 6);
    EXPECT_TRUE(combo->view()->isVisible()) << "the list opens at once";

    // Choosing an item in the open list: down twice and Enter.
    key(combo->view(), Qt::Key_Down);
    // The keys go to the open list and not to the combo box. Starting at "M4", two steps down
    // reach "M6".
    key(combo->view(), Qt::Key_Down);
    key(combo->view(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(grid.cellText(3, 4), QStringLiteral("M6"));
    // Moving the highlight reports nothing; the one change comes from the choice itself. The
    // editor stays open after it, so no exit event has come yet.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].row, 4);
    EXPECT_EQ(exits.size(), 0);

    grid.hideEditor(false);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(exits.size(), 1);
    EXPECT_EQ(grid.cellText(3, 4), QStringLiteral("M6"));

    // A cell text that is not in the list selects the first item.
    grid.setCellText(3, 5, QStringLiteral("M99"));
    click(3, 5);
    EXPECT_EQ(combo->currentIndex(), 0);
    // Falling back to the first item is just a display matter: cancelling leaves "M99" in the
    // cell.
    grid.hideEditor(true);
    EXPECT_EQ(grid.cellText(3, 5), QStringLiteral("M99"));
}

TEST_F(GridTest, DisabledOrReadOnlyCellsOpenNoEditor)
{
    buildMarkerGrid(500, 400);
    grid.setCellEnabled(3, 2, false);
    click(3, 2);
    EXPECT_FALSE(grid.isEditorShown());
    // Turns editing off for the whole grid, so the enabled cell in row 2 must refuse an editor as
    // well.
    grid.setGridCellEditing(false);
    click(4, 2);
    EXPECT_FALSE(grid.isEditorShown());
    click(1, 2); // check buttons do not toggle either
    EXPECT_FALSE(grid.cellDown(1, 2));
}

TEST_F(GridTest, WheelScrollsBySixteenOnePixelOrAPageWithinRange)
{
    buildMarkerGrid(500, 200);
    const int max = grid.verticalScrollBar()->maximum();
    const int page = grid.viewport()->height();
    // Guarantees that the steps starting at 40 are not cut off by the end of the range.
    ASSERT_GT(max, 200);
    struct Case {
        int from, delta;
        Qt::KeyboardModifiers mods;
        int to;
    };
    // A notch of 120 moves 16 pixels (40 to 56 or 24), a delta of 1 moves one pixel, and Ctrl
    // moves a page. The last two start close to an end: 5 - 16 stops at 0 and max - 3 + 16 stops
    // at max.
    const Case cases[] = {
        {40, -120, Qt::NoModifier, 56},
        {40, 120, Qt::NoModifier, 24},
        {40, -1, Qt::NoModifier, 41},
        {40, 1, Qt::NoModifier, 39},
        {40, -120, Qt::ControlModifier, std::min(max, 40 + page)},
        {5, 120, Qt::NoModifier, 0},
        {max - 3, -120, Qt::NoModifier, max},
    };
    for (const auto &c : cases) {
        // Each case sets its own starting offset, so the order of the cases does not matter.
        grid.setScrollY(c.from);
        wheel(grid.viewport(), c.delta, c.mods);
        EXPECT_EQ(grid.scrollY(), c.to) << "from " << c.from << " delta " << c.delta;
    }

    // With an editor open the grid does not scroll.
    grid.setScrollY(40);
    click(4, 3);
    ASSERT_TRUE(grid.isEditorShown());
    wheel(grid.viewport(), -120);
    EXPECT_EQ(grid.scrollY(), 40);
    grid.hideEditor(false);
}

TEST_F(GridTest, HintShowsTheCellTextAtTheCell)
{
    buildMarkerGrid(500, 400);
    // The handler receives the prepared hint and may change it in place; clearing it for column 6
    // is used by the second event below.
    QObject::connect(&grid, &TrNeoGrid::OnCellHint, [](QObject *, int col, int, QString *hint) {
        if (col == 6)
            hint->clear(); // a handler may suppress a hint
    });
    const QPoint at = centre(4, 0);
    // A tooltip event is sent directly, so the test does not wait for the hover delay.
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Frequency(MHz)"));

    EXPECT_TRUE(help.isAccepted());

    // Hidden hints leave the tooltip event unaccepted (the tip itself fades out later).
    QHelpEvent suppressed(QEvent::ToolTip, centre(6, 2), grid.viewport()->mapToGlobal(centre(6, 2)));
    QApplication::sendEvent(grid.viewport(), &suppressed);
    // Qt events start out accepted, so this result shows that the grid turned the event down
    // itself.
    EXPECT_FALSE(suppressed.isAccepted());

    // The same cell that showed its text before now gives no hint, so the difference comes from
    // this switch alone.
    grid.setHintShowCellData(false);
    QHelpEvent off(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &off);
    EXPECT_FALSE(off.isAccepted());
}

} // namespace
