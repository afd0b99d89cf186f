/*
 * Paints a grid of cells on a scrolling viewport, turns pointer input into cell clicks and runs at
 * most one in-place editor over a cell. A left press records the cell, a release on the same cell
 * becomes clickCell, and that ends in showEditor, which picks openCombo or openEdit. The editors
 * write each change straight into the cell, so closing either leaves that text or puts back the
 * text saved at opening. Coordinates of -1, -1 stand for "no cell" in the hot, down, pressed and
 * edit state, and m_closing stops closeEditor from being re-entered by signals it causes itself.
 */
#include "controls/TrNeoGrid.h"
#include "controls/ImageList.h"
#include "controls/NeoGridFaces.h"
#include "controls/TrInplaceComboBox.h"
#include "controls/TrInplaceEdit.h"
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>

namespace {

constexpr int kButtonInnerMargin = 4;

// Kinds whose click raises OnCellButtonClick after OnCellClick. This is wider than
// isPressableKind: check boxes and radio buttons signal too, but get no button face and no pressed
// look.
bool isButtonKind(TrGridDataCellType t)
{
    return t == gdctButton || t == gdctCheckButton || t == gdctCheckBox || t == gdctRadioButton;
}

bool isEditKind(TrGridDataCellType t)
{
    return t == gdctEditbox || t == gdctEditboxNumeric || t == gdctEditboxInt || t == gdctEditboxFloat;
}

bool isPressableKind(TrGridDataCellType t)
{
    return t == gdctButton || t == gdctCheckButton;
}

} // namespace

TrNeoGrid::TrNeoGrid(QWidget *parent) : TrCustomNeoGrid(parent)
{
}

TrNeoGrid::~TrNeoGrid()
{
    // The editors die with the grid's widget part; they must not report back into the grid then.
    if (m_edit)
        m_edit->disconnect(this);
    if (m_combo)
        m_combo->disconnect(this);
}

// --- painting ---------------------------------------------------------------------------------------------

void TrNeoGrid::paintEvent(QPaintEvent *event)
{
    ensureLayout();
    QPainter painter(viewport());
    const QRect all = viewport()->rect();
    // Below the last row and right of the last column shows the control's own colour.
    painter.fillRect(event->rect(), palette().color(viewport()->backgroundRole()));

    // The fixed counts are clamped to the grid size so that paintRegion never indexes past the
    // rows or columns. With two fixed columns set but one column present, fc is 1 and the body
    // range 1 to 1 is empty.
    const int fc = std::min(GridCellFixedCol(), GridCellColCount());
    const int fr = std::min(GridCellFixedRow(), GridCellRowCount());
    const int fx = fixedColsExtent();
    const int fy = fixedRowsExtent();
    const int nc = GridCellColCount();
    const int nr = GridCellRowCount();
    // The scrolled body first, then the fixed columns and rows over it, the fixed corner last.
    paintRegion(painter, QRect(QPoint(fx, fy), all.bottomRight()), fr, nr, fc, nc);
    // A QRect made from two points includes both, hence fx - 1. With no fixed columns fx is 0, the
    // rectangle has width 0 and paintRegion returns at once.
    paintRegion(painter, QRect(QPoint(0, fy), QPoint(fx - 1, all.bottom())), fr, nr, 0, fc);
    paintRegion(painter, QRect(QPoint(fx, 0), QPoint(all.right(), fy - 1)), 0, fr, fc, nc);
    paintRegion(painter, QRect(0, 0, fx, fy), 0, fr, 0, fc);
    paintFrame(painter);
}

// Paints the cells of the half-open row and column ranges, cut to clip. A merged block is painted
// whole from its owner, even if the owner lies outside the ranges; the clip leaves just this
// region's part of it.
void TrNeoGrid::paintRegion(QPainter &painter, const QRect &clip, int rowFrom, int rowTo, int colFrom,
                            int colTo) const
{
    if (clip.isEmpty() || rowFrom >= rowTo || colFrom >= colTo)
        return;
    painter.save();
    painter.setClipRect(clip);
    QSet<qint64> painted; // owners of merged blocks already painted in this region
    for (int r = rowFrom; r < rowTo; ++r) {
        if (!rows()[std::size_t(r)].bVisible)
            continue;
        for (int c = colFrom; c < colTo; ++c) {
            if (!cols()[std::size_t(c)].bVisible)
                continue;
            const QPoint owner = cellOwner(c, r);
            // Row in the upper 32 bits, column in the lower: column 3, row 2 gives 2 * 4294967296
            // + 3 = 8589934595. The quint32 cast keeps a negative column from spilling sign bits
            // into the row half.
            const qint64 key = (qint64(owner.y()) << 32) | quint32(owner.x());
            if (painted.contains(key))
                continue;
            const QRect rect = cellRect(owner.x(), owner.y());
            const int cb = DrawingInfo().CellBorderSize;
            // The test is widened by the border size, so a cell just beside the clip is still
            // painted when only its border band reaches in.
            if (!rect.adjusted(-cb, -cb, cb, cb).intersects(clip))
                continue;
            painted.insert(key);
            paintCell(painter, owner.x(), owner.y(), rect);
        }
    }
    painter.restore();
}

void TrNeoGrid::paintCell(QPainter &painter, int col, int row, const QRect &rect) const
{
    // Dereferenced unchecked: callers must pass an existing cell, as paintRegion does with the
    // owner of a cell in range.
    const TrGridDataCell &cell = *getCell(col, row);
    const TrGridDrawInfo &di = DrawingInfo();
    const bool fixed = isFixedCell(col, row) || cell.fCellType == gdctFixed;
    const QPoint here(col, row);
    const bool hot = here == m_hotCell && cell.fEnable;
    // The pressed look needs the pointer on the pressed cell. Dragging off drops the look and
    // dragging back restores it, because m_pressedCell stays set until the release.
    const bool held = here == m_pressedCell && m_hotCell == m_pressedCell;

    QColor textColor = fixed ? di.CellFixedFontColor : cell.fFontColor;
    QFont font = gridFont();
    if (fixed && di.CellFixedBold)
        font.setBold(true);

    QRect content = rect;
    bool shifted = false;
    if (fixed) {
        textColor =
            lumo::fillGridFixedCell(painter, rect, di.FixedCellStyle, di.CellFixedBackColor, textColor);
    } else {
        painter.fillRect(rect, cell.fBackColor);
        if (isPressableKind(cell.fCellType)) {
            // A check button that is down looks pressed without the mouse; a disabled cell never
            // does, whatever its fDown.
            const lumo::GridButtonState state{cell.fEnable, hot, cell.fEnable && (held || cell.fDown)};
            lumo::drawGridButtonFace(painter, rect, state);
            // The content keeps clear of the button face on all sides: a cell of 100 by 24 pixels
            // leaves 92 by 16.
            content = rect.adjusted(kButtonInnerMargin, kButtonInnerMargin, -kButtonInnerMargin,
                                    -kButtonInnerMargin);
            shifted = state.pressed;
            if (cell.fEnable)
                textColor = di.EnabledColor;
        } else if (cell.fCellType == gdctCombobox) {
            content = lumo::drawGridComboFace(painter, rect, {cell.fEnable, hot, false})
                          .adjusted(kButtonInnerMargin - 1, 0, 0, 0);
        } else {
            content = rect.adjusted(2, 0, -2, 0);
        }
        // Placed after the faces so that it overrides the colours chosen above. Fixed cells do not
        // come here and keep the colour fillGridFixedCell returned, even when disabled.
        if (!cell.fEnable)
            textColor = di.DisabledColor;
    }

    QPixmap image;
    if (const lumo::ImageList *images = ImageList(); images && images->isValidIndex(cell.fImgIndex))
        image = cell.fEnable ? images->image(cell.fImgIndex) : images->greyed(cell.fImgIndex);
    const lumo::GridCellContent what{image, cell.fStr, cell.fAlignment, cell.fVAlignment, cell.bMultiLine};
    lumo::drawGridCellContent(painter, rect, content, what, font, textColor, shifted);
    // Borders come last so that neither the face nor the content covers them.
    lumo::drawGridCellBorders(painter, rect, cell.fBorder, di.CellBorderSize, di.BorderColor);
}

void TrNeoGrid::paintFrame(QPainter &painter) const
{
    const TrGridDrawInfo &di = DrawingInfo();
    if (GridCellColCount() == 0 || GridCellRowCount() == 0)
        return;
    // The frame encloses the laid-out cells; on a scrolled axis it moves with them.
    const int margin = std::max(0, di.OuterMargin + di.BoundarySize -
                                       (di.BoundarySize >= di.BorderSize ? di.BorderSize : 0));
    // With an outer margin of 2, a boundary of 3 and a border of 1, margin is 2 + 3 - 1 = 4. Fixed
    // columns hold the left edge in place; without them it scrolls away with the cells.
    const int left = margin - (GridCellFixedCol() > 0 ? 0 : scrollX());
    const int top = margin - (GridCellFixedRow() > 0 ? 0 : scrollY());
    // Right and bottom are exclusive, hence the - 1 in outer. A content width of 500 scrolled by
    // 120 gives 380, so the last frame column is 379.
    const int right = (contentWidth() > 0 ? contentWidth() - scrollX() : viewport()->width() - margin);
    const int bottom = (contentHeight() > 0 ? contentHeight() - scrollY() : viewport()->height() - margin);
    const QRect outer(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (di.BoundarySize > 0 && di.BoundarySize > di.BorderSize) {
        const int extra = di.BoundarySize - di.BorderSize;
        const QRect boundary = outer.adjusted(-extra, -extra, extra, extra);
        // Only the ring outside the frame is filled; filling the whole boundary rectangle would
        // paint over the cells, which are already drawn.
        QRegion ring = QRegion(boundary).subtracted(QRegion(outer));
        painter.save();
        painter.setClipRegion(ring);
        painter.fillRect(boundary, di.BoundaryColor);
        painter.restore();
    }
    const int b = di.BorderSize;
    if (b <= 0)
        return;
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), b), di.BorderColor);
    // QRect::bottom() is the last row inside, so the strip starts at bottom + 1 - b: for a bottom
    // of 99 and b of 2 it covers rows 98 and 99.
    painter.fillRect(QRect(outer.left(), outer.bottom() + 1 - b, outer.width(), b), di.BorderColor);
    painter.fillRect(QRect(outer.left(), outer.top(), b, outer.height()), di.BorderColor);
    painter.fillRect(QRect(outer.right() + 1 - b, outer.top(), b, outer.height()), di.BorderColor);
}

// --- pointer ----------------------------------------------------------------------------------------------

void TrNeoGrid::setHotCell(const QPoint &cell)
{
    if (cell == m_hotCell)
        return;
    const QPoint old = m_hotCell;
    m_hotCell = cell;
    requestRepaintCell(old.x(), old.y());
    requestRepaintCell(cell.x(), cell.y());
}

void TrNeoGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        TrCustomNeoGrid::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason); // an open editor loses the focus and closes
    const QPoint cell = cellAt(event->position().toPoint());
    m_downCell = cell;
    // Makes the pressed look appear even if no move came before the press, since paintCell wants
    // the hot and pressed cells to be equal.
    setHotCell(cell);
    const auto *data = getCell(cell.x(), cell.y());
    if (data && data->fEnable && isPressableKind(data->fCellType)) {
        m_pressedCell = cell;
        requestRepaintCell(cell.x(), cell.y());
    }
}

// The second press sets m_downCell again, so its release counts as a full click: double-clicking
// an enabled check button while editing is on toggles it twice.
void TrNeoGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event); // a second press in quick succession is a press like any other
}

void TrNeoGrid::mouseMoveEvent(QMouseEvent *event)
{
    setHotCell(cellAt(event->position().toPoint()));
    TrCustomNeoGrid::mouseMoveEvent(event);
}

void TrNeoGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        TrCustomNeoGrid::mouseReleaseEvent(event);
        return;
    }
    const QPoint cell = cellAt(event->position().toPoint());
    const QPoint down = m_downCell;
    const QPoint pressed = m_pressedCell;
    // Cleared before clickCell runs, as its handlers may rebuild the grid or press state may
    // change under them; the local copies decide the click.
    m_downCell = m_pressedCell = QPoint(-1, -1);
    if (pressed.x() >= 0)
        requestRepaintCell(pressed.x(), pressed.y());
    // A click needs press and release on the same cell; releasing elsewhere or outside the cells
    // does nothing more.
    if (cell.x() < 0 || cell != down)
        return;
    if (pressed == cell)
        scrollCellIntoView(cell.x(), cell.y());
    clickCell(cell.x(), cell.y());
}

void TrNeoGrid::clickCell(int col, int row)
{
    // Handlers may rebuild the grid between the steps: every step looks at the cell afresh.
    const QPointer<TrNeoGrid> alive(this);
    // The toggle precedes both signals, so handlers already see the new state. With editing off
    // the signals still come, but nothing toggles.
    if (auto *cell = getCell(col, row);
        cell && cell->fEnable && m_editing && cell->fCellType == gdctCheckButton)
        setCellDown(col, row, !cell->fDown);
    emit OnCellClick(this, col, row);
    // A handler may delete the grid, so no member may be touched after a signal until this check
    // has passed.
    if (!alive)
        return;
    if (const auto *cell = getCell(col, row); cell && cell->fEnable && isButtonKind(cell->fCellType))
        emit OnCellButtonClick(this, col, row);
    if (!alive)
        return;
    showEditor(col, row);
}

void TrNeoGrid::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (isEditorShown())
        return; // the wheel belongs to the open editor
    setFocus(Qt::MouseFocusReason);
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    // Only the sign of the delta counts, apart from a magnitude of 1, which scrolls a single
    // pixel: 120 and 240 both move by WheelStep. Control replaces either with a viewport height.
    int step = std::abs(delta) == 1 ? 1 : WheelStep();
    if (event->modifiers() & Qt::ControlModifier)
        step = viewport()->height();
    setScrollY(scrollY() + (delta > 0 ? -step : step));
}

bool TrNeoGrid::viewportEvent(QEvent *event)
{
    // No move events follow once the pointer is outside, so the hot cell would otherwise stay lit.
    if (event->type() == QEvent::Leave)
        setHotCell(QPoint(-1, -1));
    return TrCustomNeoGrid::viewportEvent(event);
}

// --- in-place editors -------------------------------------------------------------------------------------

bool TrNeoGrid::isEditorShown() const
{
    // The state is m_editCell, not the widget's visibility; the openers set it before they show
    // the editor, and closeEditor resets it before hiding.
    return m_editCell.x() >= 0;
}

void TrNeoGrid::showEditor(int col, int row)
{
    // A click anywhere in a merged block edits its owner, which holds the text.
    const QPoint owner = cellOwner(col, row);
    const auto *cell = getCell(owner.x(), owner.y());
    if (!cell || !cell->fEnable || !m_editing)
        return;
    // Read before closeEditor below, whose signals may run handlers that change the cells; the
    // cell pointer is not used after that.
    const bool combo = cell->fCellType == gdctCombobox;
    if (!combo && !isEditKind(cell->fCellType))
        return;
    if (isEditorShown())
        closeEditor(false);
    if (combo)
        openCombo(owner.x(), owner.y());
    else
        openEdit(owner.x(), owner.y());
}

QRect TrNeoGrid::editorRect(int col, int row, int preferredHeight) const
{
    const QRect rect = cellRect(col, row);
    if (DrawingInfo().InplaceCtrlSizeMode == gdicsmCellHeight || preferredHeight >= rect.height())
        return rect;
    // Centres the editor vertically: a height of 22 in a cell of 40 starts 9 pixels below the
    // cell's top. An editor at least as high as the cell gets the whole cell instead.
    return QRect(rect.left(), rect.top() + (rect.height() - preferredHeight) / 2, rect.width(),
                 preferredHeight);
}

void TrNeoGrid::openCombo(int col, int row)
{
    // Created on first use and then reused, so the signals are connected just once and the
    // handlers read the current cell from m_editCell.
    if (!m_combo) {
        m_combo = new TrInplaceComboBox(viewport());
        m_combo->hide();
        connect(m_combo, &QComboBox::activated, this, [this](int index) {
            if (!isEditorShown() || m_closing || index < 0)
                return;
            const QPoint cell = m_editCell;
            setCellText(cell.x(), cell.y(), m_combo->itemText(index));
            emit OnExtCtrlChange(this, cell.x(), cell.y());
        });
        // The flag is ignored: a choice is already in the cell when it is made, so closing has
        // nothing to undo.
        connect(m_combo, &TrInplaceComboBox::closeRequested, this, [this](bool) { closeEditor(false); });
        connect(m_combo, &TrInplaceComboBox::focusLeft, this, [this] { closeEditor(false); });
    }
    QStringList items;
    emit OnExtCtrlItems(this, col, row, &items);
    const QString text = cellText(col, row);
    m_editCell = QPoint(col, row);
    m_editOldText = text;
    m_activeEditor = m_combo;
    m_combo->setFont(gridFont());
    m_combo->setMaxVisibleItems(std::max(1, m_comboDropDownCount));
    // The row's height less 6, never below 0: a row from 10 to 34 gives items of 18.
    m_combo->setItemHeight(std::max(0, rowInfo(row).fPos2 - rowInfo(row).fPos1 - 6));
    m_combo->setItemsSelecting(items, text);
    // The drop-down always takes the whole cell.
    m_combo->setGeometry(cellRect(col, row));
    m_combo->show();
    m_combo->setFocus(Qt::OtherFocusReason);
    m_combo->showPopup();
}

void TrNeoGrid::openEdit(int col, int row)
{
    if (!m_edit) {
        m_edit = new TrInplaceEdit(viewport());
        m_edit->hide();
        connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!isEditorShown() || m_closing || m_activeEditor != m_edit)
                return;
            const QPoint cell = m_editCell;
            setCellText(cell.x(), cell.y(), text);
            emit OnExtCtrlChange(this, cell.x(), cell.y());
        });
        // The signal says whether to keep the text, closeEditor whether to restore it, hence the
        // negation.
        connect(m_edit, &TrInplaceEdit::closeRequested, this, [this](bool keep) { closeEditor(!keep); });
        connect(m_edit, &TrInplaceEdit::focusLeft, this, [this] { closeEditor(false); });
    }
    const auto type = cellType(col, row);
    QStringList items;
    emit OnExtCtrlItems(this, col, row, &items);
    // Read after OnExtCtrlItems, so a text the handler puts into the cell is the one edited and
    // later restored.
    const QString text = cellText(col, row);
    m_editCell = QPoint(col, row);
    m_editOldText = text;
    m_activeEditor = m_edit;
    m_edit->setKind(type);
    m_edit->setCompletionItems(items);
    m_edit->setFont(gridFont());
    m_edit->setAlignment(getCell(col, row)->fAlignment | Qt::AlignVCenter);
    {
        // Without the blocker, loading the text would emit textChanged, and OnExtCtrlChange would
        // report an edit the user never made.
        const QSignalBlocker block(m_edit);
        m_edit->setText(text);
    }
    m_edit->selectAll();
    m_edit->setGeometry(editorRect(col, row, m_edit->sizeHint().height()));
    m_edit->show();
    m_edit->setFocus(Qt::OtherFocusReason);
}

// Ends the edit and reports it with OnExtCtrlExit. Does nothing when no editor is open or a close
// is already running.
void TrNeoGrid::closeEditor(bool restore)
{
    if (!isEditorShown() || m_closing)
        return;
    // Hiding the editor can make it lose focus, and focusLeft calls back into closeEditor; the
    // flag makes that inner call return.
    m_closing = true;
    const QPoint cell = m_editCell;
    QWidget *editor = m_activeEditor;
    if (editor == m_edit) {
        // An empty list accepts any text. With "Red" and "Blue" offered, a typed "Re" is not
        // listed and the old text returns, even if the caller asked to keep it.
        const bool listed =
            m_edit->completionItems().isEmpty() || m_edit->completionItems().contains(m_edit->text());
        if (!listed)
            restore = true; // completion strings were offered and the text is none of them
    } else if (editor == m_combo) {
        m_combo->hidePopup();
    }
    if (restore)
        setCellText(cell.x(), cell.y(), m_editOldText);
    // Must be read before hide, which takes the focus away. The grid takes focus only if the
    // editor still had it, so a widget the user has just clicked keeps it.
    const bool hadFocus = editor && editor->hasFocus();
    m_editCell = QPoint(-1, -1);
    m_activeEditor = nullptr;
    if (editor)
        editor->hide();
    if (hadFocus && isVisible())
        setFocus(Qt::OtherFocusReason);
    // Cleared before the exit signal, so a handler may open and close another editor.
    m_closing = false;
    requestRepaintCell(cell.x(), cell.y());
    emit OnExtCtrlExit(this, cell.x(), cell.y());
}

void TrNeoGrid::hideEditor(bool cancel)
{
    if (!isEditorShown())
        return;
    closeEditor(cancel);
}

void TrNeoGrid::cellsMoved()
{
    placeEditor();
}

void TrNeoGrid::cellsReset()
{
    closeEditor(false);
    // The old coordinates may now name other cells. Clearing m_downCell also keeps a button held
    // during the reset from ending in a click.
    m_hotCell = m_downCell = m_pressedCell = QPoint(-1, -1);
}

// Uses the same rectangles as the openers, so an open editor stays on its cell when the cells
// move.
void TrNeoGrid::placeEditor()
{
    if (!isEditorShown())
        return;
    if (m_activeEditor == m_edit)
        m_edit->setGeometry(editorRect(m_editCell.x(), m_editCell.y(), m_edit->sizeHint().height()));
    else if (m_activeEditor == m_combo)
        m_combo->setGeometry(cellRect(m_editCell.x(), m_editCell.y()));
}
