#pragma once
// The grid's base: cells, columns and rows, their layout, merged cells, pixel scrolling and cell hints.
// Painting, pointer handling and in-place editing live in TrNeoGrid.
#include "controls/ImageList.h"
#include "controls/NeoGridTypes.h"
#include <QAbstractScrollArea>
#include <QPointer>
#include <vector>

class TrCustomNeoGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TrCustomNeoGrid(QWidget *parent = nullptr);
    ~TrCustomNeoGrid() override;

    int GridCellColCount() const { return int(m_cols.size()); }
    void setGridCellColCount(int count);
    int GridCellRowCount() const { return int(m_rows.size()); }
    void setGridCellRowCount(int count);
    int GridCellFixedRow() const { return m_fixedRows; }
    void setGridCellFixedRow(int count);
    int GridCellFixedCol() const { return m_fixedCols; }
    void setGridCellFixedCol(int count);
    int GridCellDefaultWidth() const { return m_defaultWidth; }
    void setGridCellDefaultWidth(int width);
    int GridCellDefaultHeight() const { return m_defaultHeight; }
    void setGridCellDefaultHeight(int height);
    bool HintShowCellData() const { return m_hintShowCellData; }
    void setHintShowCellData(bool on) { m_hintShowCellData = on; }
    // Pixels scrolled per wheel notch.
    int WheelStep() const { return m_wheelStep; }
    void setWheelStep(int pixels) { m_wheelStep = pixels; }

    // Images of the cells (fImgIndex); the grid follows the list's changes and forgets it when destroyed.
    lumo::ImageList *ImageList() const { return m_imageList; }
    void setImageList(lumo::ImageList *list);

    const TrGridDrawInfo &DrawingInfo() const { return m_drawInfo; }
    void setDrawingInfo(const TrGridDrawInfo &info);

    // Resets every cell, column and row (see the .cpp); bInitColors also resets the cell colours.
    void cleanGrid(bool bInitColors = true);

    // Update brackets: nothing is laid out or painted until the outermost endUpdate.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return m_updateCount > 0; }

    // Cell accessors; cells outside the grid read as defaults and ignore writes.
    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString &text);
    TrGridDataCellType cellType(int col, int row) const;
    void setCellType(int col, int row, TrGridDataCellType type);
    bool cellEnabled(int col, int row) const;
    void setCellEnabled(int col, int row, bool enabled);
    bool cellDown(int col, int row) const;
    void setCellDown(int col, int row, bool down);
    int cellImage(int col, int row) const;
    void setCellImage(int col, int row, int imageIndex);
    QColor cellBackColor(int col, int row) const;
    void setCellBackColor(int col, int row, const QColor &color);
    QColor cellFontColor(int col, int row) const;
    void setCellFontColor(int col, int row, const QColor &color);
    void setCellAlignment(int col, int row, Qt::Alignment horizontal);
    // Direct access to a cell record, nullptr outside the grid; call invalidateCell after changing it.
    TrGridDataCell *getCell(int col, int row);
    const TrGridDataCell *getCell(int col, int row) const;
    void invalidateCell(int col, int row);

    // Columns and rows.
    void setColWidth(int col, int width);
    void setRowHeight(int row, int height);
    const TrGridElementInfo &colInfo(int col) const;
    void setColInfo(int col, const TrGridElementInfo &info);
    const TrGridElementInfo &rowInfo(int row) const;
    void setRowInfo(int row, const TrGridElementInfo &info);

    // Makes (col, row) the owner of hSpan + 1 columns and vSpan + 1 rows. Answers false and changes nothing
    // when the block leaves the grid or touches a cell that is already part of a merged block.
    bool mergeCell(int col, int row, int hSpan, int vSpan);
    // The owner of a cell (itself when not covered).
    QPoint cellOwner(int col, int row) const;

    // Geometry in viewport pixels, after layout. cellRect of a covered cell is its owner's block; cellAt
    // answers the owner of the cell under the point, or (-1, -1).
    QRect cellRect(int col, int row) const;
    QPoint cellAt(const QPoint &viewportPos) const;
    int contentWidth() const;
    int contentHeight() const;
    // Bottom of the fixed rows and right of the fixed columns in viewport pixels (where the body begins).
    int fixedRowsExtent() const;
    int fixedColsExtent() const;
    int scrollX() const;
    int scrollY() const;
    void setScrollY(int y);
    void setScrollX(int x);
    // Scrolls so that the whole cell (block) is visible below the fixed rows and right of the fixed columns.
    void scrollCellIntoView(int col, int row);

signals:
    // Raised before a cell hint shows; the handler may change the text (an empty text shows no hint).
    void OnCellHint(QObject *Sender, int Col, int Row, QString *Hint);

protected:
    bool inGrid(int col, int row) const;
    // Brings the layout up to date (after size, count or setting changes).
    void ensureLayout() const;
    // Called after every layout, scroll or repaint request that moves cells (the editor follows here).
    virtual void cellsMoved() {}
    // Called before cells are reset or removed (an open editor is closed here).
    virtual void cellsReset() {}
    void requestRepaint();
    void requestRepaintCell(int col, int row);
    void requestLayout();
    QFont gridFont() const;
    bool isFixedCell(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }
    const std::vector<TrGridElementInfo> &cols() const { return m_cols; }
    const std::vector<TrGridElementInfo> &rows() const { return m_rows; }

    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;

private:
    TrGridDataCell defaultCell(int col, int row) const;
    void resetElement(TrGridElementInfo &element, int size) const;
    void trimSpans();
    void doLayout();
    void updateScrollBars();
    bool showCellHint(const QPoint &viewportPos, const QPoint &globalPos);
    int viewX(int col, int contentX) const;
    int viewY(int row, int contentY) const;

    std::vector<std::vector<TrGridDataCell>> m_cells; // row by row
    std::vector<TrGridElementInfo> m_cols;
    std::vector<TrGridElementInfo> m_rows;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_defaultWidth = 100;
    int m_defaultHeight = 21;
    bool m_hintShowCellData = true;
    int m_wheelStep = 16;
    QPointer<lumo::ImageList> m_imageList;
    TrGridDrawInfo m_drawInfo;
    int m_updateCount = 0;
    mutable bool m_layoutDirty = true;
    bool m_inLayout = false;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
};
