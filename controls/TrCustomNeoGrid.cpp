/*
 * Holds the grid's cells, columns and rows and works out where they lie in the viewport. Setters
 * change the stored records and then ask for either a repaint or a new layout; both wait while an
 * update bracket is open. doLayout turns sizes into content positions and scroll bar ranges, and
 * cellRect and cellAt convert between those positions and viewport pixels, with the fixed rows and
 * columns exempt from scrolling. Geometry getters call ensureLayout first, so they do not read
 * stale positions. Subclasses follow along through cellsReset, called before cells are reset or
 * resized, and cellsMoved, called after layouts and scrolls.
 */
#include "controls/TrCustomNeoGrid.h"
#include "controls/ImageList.h"
#include "controls/NeoGridLayout.h"
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <limits>

namespace {
// Returned by reference from colInfo and rowInfo for an index outside the grid, so it has to
// outlive the call.
const TrGridElementInfo kNoElement{};
} // namespace

TrCustomNeoGrid::TrCustomNeoGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, Qt sends move events only while a button is held.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // Rows come first and are created with no columns; the column call then fills two cells into
    // each of them.
    setGridCellRowCount(2);
    setGridCellColCount(2);
}

TrCustomNeoGrid::~TrCustomNeoGrid()
{
    // An image list owned by the grid dies after this part of it; it must not call back into it.
    if (m_imageList)
        disconnect(m_imageList, nullptr, this, nullptr);
}

// --- counts and settings ----------------------------------------------------------------------------------

void TrCustomNeoGrid::setGridCellColCount(int count)
{
    count = std::max(0, count);
    if (count == GridCellColCount())
        return;
    // Must run while the old cells still exist, so that a subclass can finish with a cell that is
    // about to go.
    cellsReset();
    const int old = GridCellColCount();
    m_cols.resize(std::size_t(count));
    // Columns that stay keep their settings and contents. When the count shrinks, old is the
    // larger number and neither fill loop runs.
    for (int c = old; c < count; ++c)
        resetElement(m_cols[std::size_t(c)], m_defaultWidth);
    for (int r = 0; r < GridCellRowCount(); ++r) {
        auto &row = m_cells[std::size_t(r)];
        row.resize(std::size_t(count));
        for (int c = old; c < count; ++c)
            row[std::size_t(c)] = defaultCell(c, r);
    }
    trimSpans();
    requestLayout();
}

void TrCustomNeoGrid::setGridCellRowCount(int count)
{
    count = std::max(0, count);
    if (count == GridCellRowCount())
        return;
    cellsReset();
    const int old = GridCellRowCount();
    m_rows.resize(std::size_t(count));
    m_cells.resize(std::size_t(count));
    for (int r = old; r < count; ++r) {
        resetElement(m_rows[std::size_t(r)], m_defaultHeight);
        auto &row = m_cells[std::size_t(r)];
        // A new row takes the current column count, which keeps m_cells rectangular; inGrid checks
        // only the two counts before getCell indexes into it.
        row.resize(std::size_t(GridCellColCount()));
        for (int c = 0; c < GridCellColCount(); ++c)
            row[std::size_t(c)] = defaultCell(c, r);
    }
    trimSpans();
    requestLayout();
}

void TrCustomNeoGrid::setGridCellFixedRow(int count)
{
    count = std::max(0, count);
    // Fixed counts may exceed the real number of rows or columns; the code that indexes by them
    // takes the minimum first.
    if (count != m_fixedRows) {
        m_fixedRows = count;
        requestLayout();
    }
}

void TrCustomNeoGrid::setGridCellFixedCol(int count)
{
    count = std::max(0, count);
    if (count != m_fixedCols) {
        m_fixedCols = count;
        requestLayout();
    }
}

void TrCustomNeoGrid::setGridCellDefaultWidth(int width)
{
    // Applies to columns added or reset from now on; existing columns keep their width.
    m_defaultWidth = std::max(0, width);
}

void TrCustomNeoGrid::setGridCellDefaultHeight(int height)
{
    m_defaultHeight = std::max(0, height);
}

void TrCustomNeoGrid::setImageList(lumo::ImageList *list)
{
    if (m_imageList == list)
        return;
    // Drops both connections to the previous list, so its later changes no longer repaint this
    // grid.
    if (m_imageList)
        disconnect(m_imageList, nullptr, this, nullptr);
    m_imageList = list;
    if (list) {
        connect(list, &lumo::ImageList::changed, this, &TrCustomNeoGrid::requestRepaint);
        // The QPointer is already null when destroyed is emitted, so the repaint finds no list.
        connect(list, &QObject::destroyed, this, &TrCustomNeoGrid::requestRepaint);
    }
    requestRepaint();
}

void TrCustomNeoGrid::setDrawingInfo(const TrGridDrawInfo &info)
{
    if (info == m_drawInfo)
        return;
    m_drawInfo = info;
    // A full layout rather than a repaint, because margins, border sizes and the stretch mode all
    // feed into the positions.
    requestLayout();
}

QFont TrCustomNeoGrid::gridFont() const
{
    QFont f = font();
    // A fixed size of zero or less falls back to the widget's own font size, as setPointSize needs
    // a positive value.
    if (m_drawInfo.FontSizeMode == gdifsmFixed && m_drawInfo.FontSize > 0)
        f.setPointSize(m_drawInfo.FontSize);
    return f;
}

// --- cells ------------------------------------------------------------------------------------------------

TrGridDataCell TrCustomNeoGrid::defaultCell(int col, int row) const
{
    TrGridDataCell cell;
    const bool fixed = isFixedCell(col, row);
    // Colours are stored in the cell when it is created or cleaned, not looked up at paint time. A
    // cell counts as fixed if either its row or its column is.
    cell.fBackColor = fixed ? m_drawInfo.CellFixedBackColor : m_drawInfo.CellBackColor;
    cell.fFontColor = fixed ? m_drawInfo.CellFixedFontColor : m_drawInfo.CellFontColor;
    return cell;
}

void TrCustomNeoGrid::resetElement(TrGridElementInfo &element, int size) const
{
    // Replaces the whole record, so visibility and positions also return to their defaults;
    // positions are valid again after the next layout.
    element = TrGridElementInfo{};
    element.fSize = size;
}

void TrCustomNeoGrid::cleanGrid(bool bInitColors)
{
    cellsReset();
    for (int r = 0; r < GridCellRowCount(); ++r) {
        for (int c = 0; c < GridCellColCount(); ++c) {
            auto &cell = m_cells[std::size_t(r)][std::size_t(c)];
            TrGridDataCell fresh = defaultCell(c, r);
            // The fresh record replaces text, type, image and merge state alike; the two colours
            // are the only values that can be carried over.
            if (!bInitColors) {
                fresh.fBackColor = cell.fBackColor;
                fresh.fFontColor = cell.fFontColor;
            }
            cell = std::move(fresh);
        }
    }
    for (auto &col : m_cols)
        resetElement(col, m_defaultWidth);
    for (auto &row : m_rows)
        resetElement(row, m_defaultHeight);
    requestLayout();
}

void TrCustomNeoGrid::beginUpdate()
{
    // Brackets nest: after two beginUpdate calls the first endUpdate only lowers the count from 2
    // to 1, and the second lays out and repaints.
    ++m_updateCount;
}

void TrCustomNeoGrid::endUpdate()
{
    // An unmatched call is ignored, which keeps the count from going negative.
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0) {
        // Runs even if no layout was requested, since repaint requests made inside the bracket
        // were dropped, not queued.
        doLayout();
        viewport()->update();
    }
}

bool TrCustomNeoGrid::inGrid(int col, int row) const
{
    return col >= 0 && row >= 0 && col < GridCellColCount() && row < GridCellRowCount();
}

TrGridDataCell *TrCustomNeoGrid::getCell(int col, int row)
{
    // The pointer goes stale once a count changes, because resizing the vectors may move or remove
    // the record.
    return inGrid(col, row) ? &m_cells[std::size_t(row)][std::size_t(col)] : nullptr;
}

const TrGridDataCell *TrCustomNeoGrid::getCell(int col, int row) const
{
    return inGrid(col, row) ? &m_cells[std::size_t(row)][std::size_t(col)] : nullptr;
}

void TrCustomNeoGrid::invalidateCell(int col, int row)
{
    requestRepaintCell(col, row);
}

QString TrCustomNeoGrid::cellText(int col, int row) const
{
    const auto *cell = getCell(col, row);
    return cell ? cell->fStr : QString();
}

void TrCustomNeoGrid::setCellText(int col, int row, const QString &text)
{
    auto *cell = getCell(col, row);
    // The cell setters share this shape: a position outside the grid or an unchanged value ends
    // the call, so repeated writes cost no repaint.
    if (!cell || cell->fStr == text)
        return;
    cell->fStr = text;
    requestRepaintCell(col, row);
}

TrGridDataCellType TrCustomNeoGrid::cellType(int col, int row) const
{
    const auto *cell = getCell(col, row);
    // A position outside the grid reads as gdctNone, as cellEnabled and cellDown read false and
    // cellImage reads -1.
    return cell ? cell->fCellType : gdctNone;
}

void TrCustomNeoGrid::setCellType(int col, int row, TrGridDataCellType type)
{
    auto *cell = getCell(col, row);
    if (!cell || cell->fCellType == type)
        return;
    cell->fCellType = type;
    // Only the look changes, so the cell is repainted without a new layout.
    requestRepaintCell(col, row);
}

bool TrCustomNeoGrid::cellEnabled(int col, int row) const
{
    const auto *cell = getCell(col, row);
    return cell && cell->fEnable;
}

void TrCustomNeoGrid::setCellEnabled(int col, int row, bool enabled)
{
    auto *cell = getCell(col, row);
    if (!cell || cell->fEnable == enabled)
        return;
    cell->fEnable = enabled;
    requestRepaintCell(col, row);
}

bool TrCustomNeoGrid::cellDown(int col, int row) const
{
    const auto *cell = getCell(col, row);
    return cell && cell->fDown;
}

void TrCustomNeoGrid::setCellDown(int col, int row, bool down)
{
    auto *cell = getCell(col, row);
    if (!cell || cell->fDown == down)
        return;
    cell->fDown = down;
    requestRepaintCell(col, row);
}

int TrCustomNeoGrid::cellImage(int col, int row) const
{
    const auto *cell = getCell(col, row);
    return cell ? cell->fImgIndex : -1;
}

void TrCustomNeoGrid::setCellImage(int col, int row, int imageIndex)
{
    auto *cell = getCell(col, row);
    if (!cell || cell->fImgIndex == imageIndex)
        return;
    cell->fImgIndex = imageIndex;
    requestRepaintCell(col, row);
}

QColor TrCustomNeoGrid::cellBackColor(int col, int row) const
{
    const auto *cell = getCell(col, row);
    // An invalid QColor stands for a position outside the grid.
    return cell ? cell->fBackColor : QColor();
}

void TrCustomNeoGrid::setCellBackColor(int col, int row, const QColor &color)
{
    auto *cell = getCell(col, row);
    if (!cell || cell->fBackColor == color)
        return;
    cell->fBackColor = color;
    requestRepaintCell(col, row);
}

QColor TrCustomNeoGrid::cellFontColor(int col, int row) const
{
    const auto *cell = getCell(col, row);
    return cell ? cell->fFontColor : QColor();
}

void TrCustomNeoGrid::setCellFontColor(int col, int row, const QColor &color)
{
    auto *cell = getCell(col, row);
    if (!cell || cell->fFontColor == color)
        return;
    cell->fFontColor = color;
    requestRepaintCell(col, row);
}

void TrCustomNeoGrid::setCellAlignment(int col, int row, Qt::Alignment horizontal)
{
    auto *cell = getCell(col, row);
    if (!cell || cell->fAlignment == horizontal)
        return;
    cell->fAlignment = horizontal;
    requestRepaintCell(col, row);
}

// --- columns, rows and spans ------------------------------------------------------------------------------

void TrCustomNeoGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= GridCellColCount() || m_cols[std::size_t(col)].fSize == width)
        return;
    m_cols[std::size_t(col)].fSize = std::max(0, width);
    requestLayout();
}

void TrCustomNeoGrid::setRowHeight(int row, int height)
{
    if (row < 0 || row >= GridCellRowCount() || m_rows[std::size_t(row)].fSize == height)
        return;
    m_rows[std::size_t(row)].fSize = std::max(0, height);
    requestLayout();
}

const TrGridElementInfo &TrCustomNeoGrid::colInfo(int col) const
{
    // Layout runs first so that the returned record carries current positions as well as the size.
    // The reference points into m_cols and lasts until the column count changes.
    ensureLayout();
    return col >= 0 && col < GridCellColCount() ? m_cols[std::size_t(col)] : kNoElement;
}

void TrCustomNeoGrid::setColInfo(int col, const TrGridElementInfo &info)
{
    if (col < 0 || col >= GridCellColCount())
        return;
    // The record is taken over whole, with its size not limited as setColWidth does; the layout
    // then recalculates the positions.
    m_cols[std::size_t(col)] = info;
    requestLayout();
}

const TrGridElementInfo &TrCustomNeoGrid::rowInfo(int row) const
{
    ensureLayout();
    return row >= 0 && row < GridCellRowCount() ? m_rows[std::size_t(row)] : kNoElement;
}

void TrCustomNeoGrid::setRowInfo(int row, const TrGridElementInfo &info)
{
    if (row < 0 || row >= GridCellRowCount())
        return;
    m_rows[std::size_t(row)] = info;
    requestLayout();
}

bool TrCustomNeoGrid::mergeCell(int col, int row, int hSpan, int vSpan)
{
    // Spans are stored in 16 bits, so a larger value would be cut off by the casts below.
    constexpr int kMaxSpan = std::numeric_limits<std::uint16_t>::max();
    if (hSpan < 0 || vSpan < 0 || hSpan > kMaxSpan || vSpan > kMaxSpan)
        return false;
    // Checking the two opposite corners is enough, because the block is a rectangle and spans are
    // not negative.
    if (!inGrid(col, row) || !inGrid(col + hSpan, row + vSpan))
        return false;
    // A cell already covered, or already owning a block, keeps its merge: overlapping blocks would leave
    // covered cells pointing at an owner that no longer spans them.
    for (int r = row; r <= row + vSpan; ++r) {
        for (int c = col; c <= col + hSpan; ++c) {
            const auto &cell = m_cells[std::size_t(r)][std::size_t(c)];
            if (cell.bMergedCell || cell.fHSpan > 0 || cell.fVSpan > 0)
                return false;
        }
    }
    // Writing starts only after the whole block has passed the check, so a refused merge leaves no
    // trace.
    for (int r = row; r <= row + vSpan; ++r) {
        for (int c = col; c <= col + hSpan; ++c) {
            auto &cell = m_cells[std::size_t(r)][std::size_t(c)];
            cell.bMergedCell = (r != row || c != col);
            // The span fields have two meanings: in the owner they are the extra columns and rows,
            // in a covered cell the distance back to the owner. mergeCell(1, 1, 2, 1) stores 2 and
            // 1 in cell (1, 1); covered cell (2, 1) gets 1 and 0, and (3, 2) gets 2 and 1.
            cell.fHSpan = std::uint16_t(cell.bMergedCell ? c - col : hSpan);
            cell.fVSpan = std::uint16_t(cell.bMergedCell ? r - row : vSpan);
        }
    }
    requestRepaint();
    return true;
}

void TrCustomNeoGrid::trimSpans()
{
    for (int r = 0; r < GridCellRowCount(); ++r) {
        for (int c = 0; c < GridCellColCount(); ++c) {
            auto &cell = m_cells[std::size_t(r)][std::size_t(c)];
            // Covered cells hold distances to an owner above or to the left. Shrinking removes
            // cells at the right and bottom, so the owner of a remaining cell remains too.
            if (cell.bMergedCell)
                continue;
            // Keeps owners inside the grid, as cellRect indexes the last spanned column and row
            // unchecked. With an owner in column 2 spanning 2 more, a cut from 5 to 4 columns
            // gives min(2, 4 - 1 - 2) = 1.
            cell.fHSpan = std::uint16_t(std::min<int>(cell.fHSpan, GridCellColCount() - 1 - c));
            cell.fVSpan = std::uint16_t(std::min<int>(cell.fVSpan, GridCellRowCount() - 1 - r));
        }
    }
}

QPoint TrCustomNeoGrid::cellOwner(int col, int row) const
{
    const auto *cell = getCell(col, row);
    if (!cell)
        return {-1, -1};
    if (!cell->bMergedCell)
        return {col, row};
    // Steps back by the stored distances: covered cell (3, 2) with 2 and 1 answers (1, 1).
    return {col - cell->fHSpan, row - cell->fVSpan};
}

// --- layout and geometry ----------------------------------------------------------------------------------

void TrCustomNeoGrid::ensureLayout() const
{
    // Does not look at the update bracket, so a geometry query between beginUpdate and endUpdate
    // still gets positions that match the current sizes.
    if (m_layoutDirty)
        const_cast<TrCustomNeoGrid *>(this)->doLayout();
}

void TrCustomNeoGrid::requestRepaint()
{
    if (!isUpdating())
        viewport()->update();
}

void TrCustomNeoGrid::requestRepaintCell(int col, int row)
{
    // Without the inGrid test the empty rectangle of an unknown cell would be widened by the
    // border and repaint a stray spot. For a covered cell the whole block of its owner is
    // repainted.
    if (isUpdating() || !inGrid(col, row))
        return;
    viewport()->update(cellRect(col, row).adjusted(-m_drawInfo.CellBorderSize, -m_drawInfo.CellBorderSize,
                                                   m_drawInfo.CellBorderSize, m_drawInfo.CellBorderSize));
}

void TrCustomNeoGrid::requestLayout()
{
    // Set before the bracket test, so that ensureLayout or endUpdate catches up on a layout put
    // off here.
    m_layoutDirty = true;
    if (isUpdating())
        return;
    doLayout();
    viewport()->update();
}

void TrCustomNeoGrid::doLayout()
{
    // Changing the scroll bars below can resize the viewport and lead back here; the loop already
    // deals with that.
    if (m_inLayout)
        return;
    m_inLayout = true;
    // Showing or hiding a scroll bar changes the viewport, which changes the layout; a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        const QSize size = viewport()->size();
        auto frame = [&](int extent) {
            return lumo::GridAxisFrame{extent, m_drawInfo.OuterMargin, m_drawInfo.BoundarySize,
                                       m_drawInfo.BorderSize, m_drawInfo.CellBorderSize};
        };
        m_contentWidth =
            lumo::layoutGridAxis(m_cols, frame(size.width()),
                                 lumo::gridAxisStretch(m_drawInfo.StretchMode, lumo::GridAxis::Columns));
        m_contentHeight =
            lumo::layoutGridAxis(m_rows, frame(size.height()),
                                 lumo::gridAxisStretch(m_drawInfo.StretchMode, lumo::GridAxis::Rows));
        // Cleared before the scroll bars change, because a resize during updateScrollBars sets it
        // again. If the last pass still ends with a resize, the flag stays set and the next
        // ensureLayout runs another layout.
        m_layoutDirty = false;
        updateScrollBars();
        // An unchanged viewport means the positions just computed fit it, so no further pass is
        // needed.
        if (viewport()->size() == size)
            break;
    }
    m_inLayout = false;
    // Comes after m_inLayout is released and positions are final, so an override can query
    // cellRect.
    cellsMoved();
}

void TrCustomNeoGrid::updateScrollBars()
{
    const QSize size = viewport()->size();
    // Content 500 wide in a viewport of 300 gives the range 0 to 200; content that fits gives 0 to
    // 0.
    horizontalScrollBar()->setRange(0, std::max(0, m_contentWidth - size.width()));
    horizontalScrollBar()->setPageStep(std::max(1, size.width()));
    horizontalScrollBar()->setSingleStep(m_wheelStep);
    verticalScrollBar()->setRange(0, std::max(0, m_contentHeight - size.height()));
    verticalScrollBar()->setPageStep(std::max(1, size.height()));
    verticalScrollBar()->setSingleStep(m_wheelStep);
}

int TrCustomNeoGrid::contentWidth() const
{
    ensureLayout();
    return m_contentWidth;
}

int TrCustomNeoGrid::contentHeight() const
{
    ensureLayout();
    return m_contentHeight;
}

int TrCustomNeoGrid::scrollX() const
{
    return horizontalScrollBar()->value();
}

int TrCustomNeoGrid::scrollY() const
{
    return verticalScrollBar()->value();
}

void TrCustomNeoGrid::setScrollX(int x)
{
    // The scroll bar limits the value to its range, so the range has to be up to date first.
    ensureLayout();
    horizontalScrollBar()->setValue(x);
}

void TrCustomNeoGrid::setScrollY(int y)
{
    ensureLayout();
    verticalScrollBar()->setValue(y);
}

int TrCustomNeoGrid::viewX(int col, int contentX) const
{
    // Fixed columns ignore the scroll offset; a body column at content position 150 appears at 120
    // when scrolled by 30.
    return col < m_fixedCols ? contentX : contentX - scrollX();
}

int TrCustomNeoGrid::viewY(int row, int contentY) const
{
    return row < m_fixedRows ? contentY : contentY - scrollY();
}

int TrCustomNeoGrid::fixedRowsExtent() const
{
    ensureLayout();
    const int n = std::min(m_fixedRows, GridCellRowCount());
    // The border after the last fixed row counts as part of the fixed area.
    return n > 0 ? m_rows[std::size_t(n - 1)].fPos2 + m_drawInfo.CellBorderSize : 0;
}

int TrCustomNeoGrid::fixedColsExtent() const
{
    ensureLayout();
    const int n = std::min(m_fixedCols, GridCellColCount());
    return n > 0 ? m_cols[std::size_t(n - 1)].fPos2 + m_drawInfo.CellBorderSize : 0;
}

QRect TrCustomNeoGrid::cellRect(int col, int row) const
{
    const QPoint owner = cellOwner(col, row);
    if (owner.x() < 0)
        return {};
    ensureLayout();
    const auto *cell = getCell(owner.x(), owner.y());
    const int lastCol = owner.x() + cell->fHSpan;
    const int lastRow = owner.y() + cell->fVSpan;
    const int x1 = viewX(owner.x(), m_cols[std::size_t(owner.x())].fPos1);
    // The owner's column decides for both edges whether scrolling applies. A block that starts in
    // the fixed columns and reaches into the body therefore keeps its width while the body
    // scrolls.
    const int x2 = viewX(owner.x(), m_cols[std::size_t(lastCol)].fPos2);
    const int y1 = viewY(owner.y(), m_rows[std::size_t(owner.y())].fPos1);
    const int y2 = viewY(owner.y(), m_rows[std::size_t(lastRow)].fPos2);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

QPoint TrCustomNeoGrid::cellAt(const QPoint &pos) const
{
    ensureLayout();
    // The fixed rows and columns lie over the scrolled body: a point there belongs to them only.
    auto find = [](const std::vector<TrGridElementInfo> &elements, int from, int to, int p) {
        for (int i = from; i < to; ++i) {
            const auto &e = elements[std::size_t(i)];
            // The end position is excluded, so a point on a border gap or in a hidden element
            // matches nothing and cellAt answers (-1, -1).
            if (e.bVisible && p >= e.fPos1 && p < e.fPos2)
                return i;
        }
        return -1;
    };
    const int fixedCols = std::min(m_fixedCols, GridCellColCount());
    const int fixedRows = std::min(m_fixedRows, GridCellRowCount());
    int col = -1;
    // Fixed positions are compared unscrolled, body positions with the scroll offset added back,
    // the reverse of viewX.
    if (pos.x() < fixedColsExtent())
        col = find(m_cols, 0, fixedCols, pos.x());
    else
        col = find(m_cols, fixedCols, GridCellColCount(), pos.x() + scrollX());
    int row = -1;
    if (pos.y() < fixedRowsExtent())
        row = find(m_rows, 0, fixedRows, pos.y());
    else
        row = find(m_rows, fixedRows, GridCellRowCount(), pos.y() + scrollY());
    if (col < 0 || row < 0)
        return {-1, -1};
    return cellOwner(col, row);
}

void TrCustomNeoGrid::scrollCellIntoView(int col, int row)
{
    const QPoint owner = cellOwner(col, row);
    if (owner.x() < 0)
        return;
    const QRect rect = cellRect(owner.x(), owner.y());
    const QSize size = viewport()->size();
    // A cell in a fixed row has no vertical scrolling to do, but may still need the horizontal
    // part below.
    if (owner.y() >= m_fixedRows) {
        const int top = fixedRowsExtent();
        if (rect.top() < top)
            setScrollY(scrollY() - (top - rect.top()));
        else if (rect.bottom() >= size.height() && rect.top() > top)
            setScrollY(scrollY() + std::min(rect.bottom() + 1 - size.height(), rect.top() - top));
    }
    if (owner.x() >= m_fixedCols) {
        const int left = fixedColsExtent();
        if (rect.left() < left)
            setScrollX(scrollX() - (left - rect.left()));
        else if (rect.right() >= size.width() && rect.left() > left)
            setScrollX(scrollX() + std::min(rect.right() + 1 - size.width(), rect.left() - left));
    }
}

// --- events -----------------------------------------------------------------------------------------------

void TrCustomNeoGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // While a bracket is open or a layout is running, the flag alone records the resize.
    m_layoutDirty = true;
    if (!m_inLayout && !isUpdating())
        doLayout();
}

void TrCustomNeoGrid::scrollContentsBy(int, int)
{
    // The whole viewport is repainted rather than shifted, because fixed rows and columns stay
    // where they are.
    viewport()->update();
    cellsMoved();
}

void TrCustomNeoGrid::changeEvent(QEvent *event)
{
    // The font plays no part in the layout, so a repaint is enough.
    if (event->type() == QEvent::FontChange)
        requestRepaint();
    QAbstractScrollArea::changeEvent(event);
}

bool TrCustomNeoGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (showCellHint(help->pos(), help->globalPos())) {
            event->accept();
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        // The event ends here either way, so the base class does not handle the tool tip a second
        // time.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool TrCustomNeoGrid::showCellHint(const QPoint &viewportPos, const QPoint &)
{
    if (!m_hintShowCellData)
        return false;
    // Over a merged block this is the owner, so the hint shows the owner's text and not that of
    // the covered cell.
    const QPoint cell = cellAt(viewportPos);
    if (cell.x() < 0)
        return false;
    QString hint = cellText(cell.x(), cell.y());
    // Emitted even for a cell without text, which lets a handler supply a hint for it.
    emit OnCellHint(this, cell.x(), cell.y(), &hint);
    if (hint.isEmpty())
        return false;
    const QRect rect = cellRect(cell.x(), cell.y());
    // Passing the cell's rectangle makes Qt hide the tip once the pointer leaves it.
    QToolTip::showText(viewport()->mapToGlobal(rect.bottomLeft()), hint, viewport(), rect);
    return true;
}
