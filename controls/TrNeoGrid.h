#pragma once
// The owner-drawn grid: paints its cells (text, buttons, check buttons, drop-downs, fixed cells), tracks the
// pointer, raises click events and edits drop-down and edit-box cells with in-place editors.
#include "controls/TrCustomNeoGrid.h"
#include <QStringList>

class TrInplaceEdit;
class TrInplaceComboBox;

class TrNeoGrid : public TrCustomNeoGrid {
    Q_OBJECT
public:
    explicit TrNeoGrid(QWidget *parent = nullptr);
    ~TrNeoGrid() override;

    bool GridCellEditing() const { return m_editing; }
    void setGridCellEditing(bool on) { m_editing = on; }
    // Items the in-place drop-down lists at a time.
    int InplaceComboboxDropDownCount() const { return m_comboDropDownCount; }
    void setInplaceComboboxDropDownCount(int count) { m_comboDropDownCount = count; }

    // Closes an open in-place editor; with cancel the cell gets back the text it had before editing.
    // Raises OnExtCtrlExit when an editor was open.
    void hideEditor(bool cancel);
    bool isEditorShown() const;
    // The cell being edited, or (-1, -1).
    QPoint editorCell() const { return m_editCell; }
    // The in-place editors (created on first use; nullptr before).
    TrInplaceEdit *inplaceEdit() const { return m_edit; }
    TrInplaceComboBox *inplaceComboBox() const { return m_combo; }
    // The cell under the pointer, or (-1, -1).
    QPoint hotCell() const { return m_hotCell; }
    // Opens the in-place editor of an enabled drop-down or edit-box cell (as a click on it does).
    void showEditor(int col, int row);

signals:
    void OnCellClick(QObject *Sender, int Col, int Row);
    void OnCellButtonClick(QObject *Sender, int Col, int Row);
    // Asks for the drop-down's items or the edit box's completion strings.
    void OnExtCtrlItems(QObject *Sender, int Col, int Row, QStringList *Items);
    // The editor changed the cell text (the cell already holds the new text).
    void OnExtCtrlChange(QObject *Sender, int Col, int Row);
    // The editor was closed (the cell holds the final text).
    void OnExtCtrlExit(QObject *Sender, int Col, int Row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void cellsMoved() override;
    void cellsReset() override;

private:
    void paintRegion(class QPainter &painter, const QRect &clip, int rowFrom, int rowTo, int colFrom,
                     int colTo) const;
    void paintCell(class QPainter &painter, int col, int row, const QRect &rect) const;
    void paintFrame(class QPainter &painter) const;
    void setHotCell(const QPoint &cell);
    void clickCell(int col, int row);
    void openCombo(int col, int row);
    void openEdit(int col, int row);
    void closeEditor(bool keep);
    QRect editorRect(int col, int row, int preferredHeight) const;
    void placeEditor();

    bool m_editing = true;
    int m_comboDropDownCount = 15;
    QPoint m_hotCell{-1, -1};
    QPoint m_downCell{-1, -1};    // where the left button went down
    QPoint m_pressedCell{-1, -1}; // an enabled button cell shown pressed while the button is held
    TrInplaceEdit *m_edit = nullptr;
    TrInplaceComboBox *m_combo = nullptr;
    QWidget *m_activeEditor = nullptr; // m_edit or m_combo while a cell is edited
    QPoint m_editCell{-1, -1};
    QString m_editOldText;
    bool m_closing = false;
};
