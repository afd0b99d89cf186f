#pragma once
// The marker table tool window: the fifteen markers of one chart window in a grid, each switchable between
// normal, delta and off, with its delta reference, its position and the three peak searches. It follows
// the active chart window and never takes the activation from it; only while a cell is being typed into
// does it hold the keyboard, and it hands the activation back when the editor closes.
#include "chart/ChartHost.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class TfPelochildFrm;
class TrNeoGrid;

namespace lumo {
class ImageList;
}

class TfPeloMarker2 : public QWidget, public lumo::MarkerTableLink {
    Q_OBJECT
public:
    // Grid columns.
    enum Column { colNormal, colDelta, colOff, colReference, colPosition, colPeakPrev, colPeak, colPeakNext };

    // parent: the main window, which the tool window stays above.
    explicit TfPeloMarker2(QWidget *parent = nullptr);
    ~TfPeloMarker2() override;

    // The main window, told after every edit (childMarkersetChange); may be nullptr.
    void setHost(lumo::ChartHost *host) { m_host = host; }
    // The marker icons: delta r - 1, normal r + 14, off r + 29 for marker r (the main window's list).
    void setMarkerImages(lumo::ImageList *images);

    // lumo::MarkerTableLink
    bool isShown() const override { return isVisible(); }
    TfPelochildFrm *ctrlFrm() const override { return m_ctrlFrm; }
    void setCtrlFrm(TfPelochildFrm *frm) override { m_ctrlFrm = frm; }
    void showVals() override;
    void MarkerValChanged() override;

    TrNeoGrid *ngMarker = nullptr;
    QPushButton *btnAllOff = nullptr;
    QPushButton *btnAllClear = nullptr;
    QLabel *lblOverlays = nullptr; // what compared sweeps read at the chart's current marker

public slots:
    // Check buttons (columns 0 to 2) and peak buttons (5 to 7) of row Row; Sender nullptr is an internal
    // call, which neither repaints the chart window nor tells the main window.
    void ngMarkerCellButtonClick(QObject *Sender, int Col, int Row);
    void ngMarkerExtCtrlItems(QObject *Sender, int Col, int Row, QStringList *Items);
    void ngMarkerExtCtrlChange(QObject *Sender, int Col, int Row);
    void ngMarkerExtCtrlExit(QObject *Sender, int Col, int Row);
    // "All off" and "All clear".
    void btnAllOffClick(QObject *Sender);
    // Builds the grid (every time the window is shown).
    void FormShow();
    // Closes an open in-place editor, keeping its value.
    void FormDeactivate();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupGrid();
    void fillRow(int row);
    void refreshPosition(int row);
    void showOverlayReadings();
    void afterEdit();
    void takeKeyboard();
    void giveActivationBack();
    void setAcceptsFocus(bool accepts);

    QPointer<TfPelochildFrm> m_ctrlFrm;
    lumo::ChartHost *m_host = nullptr;
    lumo::ImageList *m_images = nullptr;
    bool m_holdsKeyboard = false;
};
