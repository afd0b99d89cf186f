/*
 * Shows the markers of one chart window in a grid and writes edits straight into that window's
 * lvFile->markers, without a copy in between. showVals fills the cells from the markers; the
 * grid's signals go the other way, changing a marker and making it the chart's current one, after
 * which afterEdit repaints the chart and tells the host. m_ctrlFrm turns null when the chart
 * window dies, so code that uses it tests it first. The window refuses the focus until eventFilter
 * sees an in-place editor appear and takes the keyboard; ngMarkerExtCtrlExit gives it back.
 */
#include "chart/TfPeloMarker2.h"

#include "chart/MarkerCaption.h"
#include "chart/MarkerMath.h"
#include "chart/MarkerTableEdits.h"
#include "chart/OverlayReadings.h"
#include "chart/TfPelochildFrm.h"
#include "controls/GridTextFont.h"
#include "controls/ImageList.h"
#include "controls/ListGridLook.h"
#include "controls/TrNeoGrid.h"
#include "controls/WindowButtons.h"
#include "measurement/TLVFile.h"

#include <QChildEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// Marker numbers run from 1 to kRows and equal the grid row, since row 0 is the header.
constexpr int kRows = 15;
constexpr int kIconSize = 32;
// Least widths in the order of the Column enum; setupGrid widens a column whose header needs more.
constexpr int kColumnWidths[] = {kIconSize + 12, kIconSize + 12, kIconSize + 12, 70, 78, 40, 48, 40};
// Room a header cell keeps beside its text (the cell's inner margin and its border).
constexpr int kHeaderMargin = 10;

// The peak buttons of a row: previous peak, peak, next peak.
const char *const kPeakTexts[] = {"\u2190", QT_TRANSLATE_NOOP("TfPeloMarker2", "Peak"), "\u2192"};

// Marker icons of the main window's list.
int deltaIcon(int r)
{
    // Together with the two functions below this makes three runs of fifteen icons: marker 1 has
    // 0, 15 and 30, marker 15 has 14, 29 and 44.
    return r - 1;
}
int normalIcon(int r)
{
    return r + 14;
}
int offIcon(int r)
{
    return r + 29;
}

bool isMarkerRow(int row)
{
    // Keeps the header row and a current marker of -1 from being used as an index into markers.
    return row >= 1 && row <= kRows;
}

} // namespace

TfPeloMarker2::TfPeloMarker2(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("fPeloMarker2"));
    setWindowTitle(tr("Marker"));
    lumo::keepCloseButtonOnly(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QFont(QStringLiteral("Segoe UI"), 8));

    ngMarker = new TrNeoGrid(this);
    ngMarker->setObjectName(QStringLiteral("ngMarker"));
    ngMarker->setFrameShape(QFrame::NoFrame);
    // Lets eventFilter learn of the editors the grid adds to its viewport, the first step towards
    // taking the keyboard for them.
    ngMarker->viewport()->installEventFilter(this);

    btnAllOff = new QPushButton(tr("All off"), this);
    btnAllOff->setObjectName(QStringLiteral("btnAllOff"));
    btnAllClear = new QPushButton(tr("All clear"), this);
    btnAllClear->setObjectName(QStringLiteral("btnAllClear"));
    for (QPushButton *b : {btnAllOff, btnAllClear}) {
        b->setFixedSize(75, 25);
        // Without a focus policy a click on the button does not pull the focus out of an open cell
        // editor.
        b->setFocusPolicy(Qt::NoFocus);
        // The button goes along as Sender, which is how btnAllOffClick tells the two commands
        // apart.
        connect(b, &QPushButton::clicked, this, [this, b] { btnAllOffClick(b); });
    }

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 6, 8, 8);
    buttons->addWidget(btnAllOff);
    buttons->addWidget(btnAllClear);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ngMarker, 1);
    lblOverlays = new QLabel(this);
    lblOverlays->setObjectName(QStringLiteral("lblOverlays"));
    lblOverlays->setContentsMargins(8, 4, 8, 0);
    lblOverlays->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblOverlays->setFocusPolicy(Qt::NoFocus);
    lblOverlays->hide();
    layout->addWidget(lblOverlays);
    layout->addLayout(buttons);

    lumo::applyListGridLook(ngMarker);
    ngMarker->setGridCellDefaultHeight(21);
    ngMarker->setGridCellEditing(true);

    connect(ngMarker, &TrNeoGrid::OnCellButtonClick, this, &TfPeloMarker2::ngMarkerCellButtonClick);
    connect(ngMarker, &TrNeoGrid::OnExtCtrlItems, this, &TfPeloMarker2::ngMarkerExtCtrlItems);
    connect(ngMarker, &TrNeoGrid::OnExtCtrlChange, this, &TfPeloMarker2::ngMarkerExtCtrlChange);
    connect(ngMarker, &TrNeoGrid::OnExtCtrlExit, this, &TfPeloMarker2::ngMarkerExtCtrlExit);

    resize(465, 551);
    setupGrid();
}

TfPeloMarker2::~TfPeloMarker2() = default;

void TfPeloMarker2::setMarkerImages(lumo::ImageList *images)
{
    m_images = images;
    ngMarker->setImageList(images);
}

// --- building and filling ---------------------------------------------------------------------------------

void TfPeloMarker2::setupGrid()
{
    // Sets up only the layout, icons, cell types and fixed texts. The marker values come from
    // showVals, which has to be called afterwards.
    TrNeoGrid &g = *ngMarker;
    g.hideEditor(false);
    g.cleanGrid(true);
    g.beginUpdate();
    g.setGridCellColCount(8);
    g.setGridCellRowCount(kRows + 1);
    g.setGridCellFixedRow(1);
    g.setGridCellFixedCol(0);
    // Texts for the first five columns only; the three peak columns share the header cell merged
    // below.
    const QString headers[] = {tr("Normal"), tr("Delta"), tr("Off"), tr("Reference"), tr("Frequency(MHz)")};
    for (int c = 0; c < 5; ++c)
        g.setCellText(c, 0, headers[c]);
    g.mergeCell(colPeakPrev, 0, 2, 0);
    g.setCellText(colPeakPrev, 0, tr("Peak Marker"));
    for (int r = 0; r <= kRows; ++r)
        g.setRowHeight(r, kIconSize + 4);
    for (int r = 1; r <= kRows; ++r) {
        g.setCellImage(colNormal, r, normalIcon(r));
        g.setCellImage(colDelta, r, deltaIcon(r));
        g.setCellImage(colOff, r, offIcon(r));
        for (int c : {colNormal, colDelta, colOff})
            g.setCellType(c, r, gdctCheckButton);
        g.setCellType(colReference, r, gdctCombobox);
        g.setCellAlignment(colReference, r, Qt::AlignHCenter);
        g.setCellType(colPosition, r, gdctEditboxFloat);
        for (int i = 0; i < 3; ++i) {
            g.setCellType(colPeakPrev + i, r, gdctButton);
            g.setCellText(colPeakPrev + i, r, tr(kPeakTexts[i]));
        }
    }
    // A header is never cut: its column is at least as wide as its text (the position column as its wider
    // text for either sweep kind).
    const QFontMetrics fm(lumo::gridTextFont(g));
    auto fits = [&fm](const QString &text) { return fm.horizontalAdvance(text) + kHeaderMargin; };
    for (int c = 0; c < 8; ++c) {
        // The table width is a lower bound: the Normal column starts at 44, and a header text 50
        // pixels wide makes it 50 + 10 = 60.
        int width = kColumnWidths[c];
        if (c < 5)
            width = std::max(width, fits(headers[c]));
        if (c == colPosition)
            width = std::max(width, fits(tr("Distance(m)")));
        g.setColWidth(c, width);
    }
    g.endUpdate();
}

void TfPeloMarker2::FormShow()
{
    setupGrid();
}

void TfPeloMarker2::showVals()
{
    TrNeoGrid &g = *ngMarker;
    g.beginUpdate();
    if (m_ctrlFrm) {
        // A chart window handed to setCtrlFrm must hold a file, since lvFile is read from here on
        // without a test.
        const int dtfType = m_ctrlFrm->lvFile->dataHeader.dtfType;
        // A dtfType other than 0 and 1 leaves the header text as it was.
        if (dtfType == 0)
            g.setCellText(colPosition, 0, tr("Distance(m)"));
        else if (dtfType == 1)
            g.setCellText(colPosition, 0, tr("Frequency(MHz)"));
    }
    for (int r = 1; r <= kRows; ++r)
        fillRow(r);
    g.endUpdate();
    showOverlayReadings();
}

void TfPeloMarker2::showOverlayReadings()
{
    // Without a chart the text is empty and the label hidden; a hidden label takes no room in the
    // layout, so the grid gets the space.
    const QString text = m_ctrlFrm ? lumo::overlayReadings(*m_ctrlFrm) : QString();
    lblOverlays->setText(text);
    lblOverlays->setVisible(!text.isEmpty());
}

void TfPeloMarker2::fillRow(int r)
{
    TrNeoGrid &g = *ngMarker;
    if (!m_ctrlFrm) {
        // No chart window: an empty, disabled table.
        for (int c = 0; c < 8; ++c)
            g.setCellEnabled(c, r, false);
        for (int c : {colNormal, colDelta, colOff})
            g.setCellDown(c, r, false);
        g.setCellText(colReference, r, QString());
        g.setCellText(colPosition, r, QString());
        return;
    }
    const TLVDataMarker2 &m = m_ctrlFrm->lvFile->markers[r];
    // colReference is left out because its state depends on the delta button, which is set below.
    for (int c : {colNormal, colDelta, colOff, colPosition, colPeakPrev, colPeak, colPeakNext})
        g.setCellEnabled(c, r, true);
    // markerType counts only while the marker is in use: an unused marker of type 1 shows Off
    // pressed and its reference cell disabled.
    g.setCellDown(colNormal, r, m.use && m.data.markerType == 0);
    g.setCellDown(colDelta, r, m.use && m.data.markerType == 1);
    g.setCellDown(colOff, r, !m.use);
    // Reads back the button state just set, so it has to stay after the setCellDown of colDelta.
    g.setCellEnabled(colReference, r, g.cellDown(colDelta, r));
    g.setCellText(colReference, r, lumo::normalMarkerCaption(m.data.reference));
    g.setCellText(colPosition, r, lumo::positionText(m.data.domainX));
}

void TfPeloMarker2::refreshPosition(int r)
{
    // Rewrites a single cell instead of the row, so the buttons and the reference stay untouched.
    if (m_ctrlFrm && isMarkerRow(r))
        ngMarker->setCellText(colPosition, r, lumo::positionText(m_ctrlFrm->lvFile->markers[r].data.domainX));
}

void TfPeloMarker2::MarkerValChanged()
{
    if (m_ctrlFrm)
        refreshPosition(m_ctrlFrm->markerCur);
    // The readings are taken at the current marker, so they are renewed together with its
    // position.
    showOverlayReadings();
}

void TfPeloMarker2::afterEdit()
{
    if (!m_ctrlFrm)
        return;
    TfPelochildFrm *frm = m_ctrlFrm;
    // update() only queues a repaint, so a run of edits within one handler does not draw the chart
    // for each of them.
    frm->update();
    if (m_host)
        m_host->childMarkersetChange(frm);
}

// --- grid events ------------------------------------------------------------------------------------------

void TfPeloMarker2::ngMarkerCellButtonClick(QObject *Sender, int Col, int Row)
{
    if (!m_ctrlFrm || !isMarkerRow(Row))
        return;
    TfPelochildFrm *frm = m_ctrlFrm;
    TLVFile &lv = *frm->lvFile;
    TLVDataMarker2 &m = lv.markers[Row];
    TrNeoGrid &g = *ngMarker;
    switch (Col) {
    case colNormal:
    case colDelta:
    case colOff: {
        // Setting all three makes them act as radio buttons: a click on the one already pressed
        // leaves it pressed.
        g.setCellDown(colNormal, Row, Col == colNormal);
        g.setCellDown(colDelta, Row, Col == colDelta);
        g.setCellDown(colOff, Row, Col == colOff);
        g.setCellEnabled(colReference, Row, Col == colDelta);
        frm->markerCur = Row;
        // Switching off clears only this flag; type, reference and position stay in the marker.
        m.use = Col != colOff;
        if (Col != colOff)
            m.data.markerType = Col == colNormal ? 0 : 1;
        // Has to follow the change of m.use, because giveFirstPosition skips a marker that is off.
        lumo::giveFirstPosition(m, frm->sweepGeometry());
        if (Sender)
            afterEdit();
        break;
    }
    case colPeakPrev:
    case colPeak:
    case colPeakNext:
        // The peak calls below are given no row, so the current marker has to be set before them.
        frm->markerCur = Row;
        if (Col == colPeakPrev)
            frm->btnPeakPrevClick(nullptr);
        else if (Col == colPeak)
            frm->btnPeakClick(nullptr);
        else
            frm->btnPeakNextClick(nullptr);
        // Reads the position back from the marker after the search; this path does not go through
        // afterEdit.
        refreshPosition(Row);
        break;
    default:
        break;
    }
}

void TfPeloMarker2::ngMarkerExtCtrlItems(QObject *, int Col, int, QStringList *Items)
{
    if (Col != colReference || !Items)
        return;
    Items->clear();
    // Offers all fifteen markers, the row's own included.
    for (int i = 1; i <= kRows; ++i)
        Items->append(lumo::normalMarkerCaption(i));
}

void TfPeloMarker2::ngMarkerExtCtrlChange(QObject *, int Col, int Row)
{
    if (Col != colReference || !m_ctrlFrm || !isMarkerRow(Row))
        return;
    TfPelochildFrm *frm = m_ctrlFrm;
    frm->markerCur = Row;
    const QString chosen = ngMarker->cellText(Col, Row);
    // The items are the markers' captions; a typed text names its marker by the number after its first
    // letter.
    std::optional<int> ref = lumo::markerOfNormalCaption(chosen);
    if (!ref)
        ref = lumo::referenceFromCell(chosen);
    // A text that names no marker, or gives a negative number, leaves the reference as it was;
    // afterEdit runs all the same.
    if (ref && *ref >= 0)
        frm->lvFile->markers[Row].data.reference = static_cast<std::uint16_t>(*ref);
    afterEdit();
}

void TfPeloMarker2::ngMarkerExtCtrlExit(QObject *, int Col, int Row)
{
    // Only the position is stored on exit, as a reference is stored when it changes. The release
    // of the keyboard further down applies to either editor.
    if (Col == colPosition && m_ctrlFrm && isMarkerRow(Row)) {
        TfPelochildFrm *frm = m_ctrlFrm;
        frm->markerCur = Row;
        TLVDataMarker &data = frm->lvFile->markers[Row].data;
        const lumo::ValueRange range = lumo::typedPositionRange(frm->sweepGeometry());
        // The old domainX goes in as the present position before it is overwritten, so a text
        // without a number keeps it, bounded and rounded.
        data.domainX =
            static_cast<float>(lumo::typedPosition(ngMarker->cellText(Col, Row), range, data.domainX));
        // Shows what was stored instead of what was typed: an entry above range.hi turns into
        // range.hi.
        refreshPosition(Row);
        afterEdit();
    }
    if (m_holdsKeyboard) {
        m_holdsKeyboard = false;
        setAcceptsFocus(false);
        // When the user has already moved to another window, the activation is left there.
        if (isActiveWindow())
            giveActivationBack();
    }
}

void TfPeloMarker2::btnAllOffClick(QObject *Sender)
{
    if (!m_ctrlFrm)
        return;
    const bool clear = Sender == btnAllClear;
    // Sender is not null for either button, so each row runs afterEdit and with it the host, which
    // can change or clear m_ctrlFrm; hence the test on every turn.
    for (int r = 1; r <= kRows && m_ctrlFrm; ++r) {
        ngMarkerCellButtonClick(Sender, colOff, r);
        if (clear && m_ctrlFrm) {
            m_ctrlFrm->lvFile->markers[r].data.domainX = 0;
            ngMarker->setCellText(colPosition, r, lumo::positionText(0));
        }
    }
    // The positions cleared above are written after their row's own afterEdit, so this last call
    // is what reports the final row's.
    afterEdit();
}

// --- activation -------------------------------------------------------------------------------------------

void TfPeloMarker2::FormDeactivate()
{
    ngMarker->hideEditor(false);
}

void TfPeloMarker2::showEvent(QShowEvent *event)
{
    FormShow();
    // The native window exists by the time of the show event, so the flag has something to be set
    // on.
    setAcceptsFocus(false);
    QWidget::showEvent(event);
}

bool TfPeloMarker2::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Only an open editor may hold the keyboard; any other activation goes back to the main window.
        if (!m_holdsKeyboard)
            QTimer::singleShot(0, this, [this] {
                // Both conditions are tested again because an editor may have opened, or the
                // activation moved on, between the event and this call.
                if (!m_holdsKeyboard && isActiveWindow())
                    giveActivationBack();
            });
        break;
    case QEvent::WindowDeactivate:
        FormDeactivate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TfPeloMarker2::eventFilter(QObject *watched, QEvent *event)
{
    // A child can still be under construction when ChildAdded arrives, so whether it is a line
    // edit or a combo box is asked only at its Show.
    if (watched == ngMarker->viewport() && event->type() == QEvent::ChildAdded) {
        // The grid's in-place editors are created on first use; watch them being shown.
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
    } else if (event->type() == QEvent::Show && watched != ngMarker->viewport() &&
               (qobject_cast<QLineEdit *>(watched) || qobject_cast<QComboBox *>(watched))) {
        takeKeyboard();
    }
    // The events are only observed; passing them on lets the grid and its editors handle them as
    // usual.
    return QWidget::eventFilter(watched, event);
}

void TfPeloMarker2::takeKeyboard()
{
    if (m_holdsKeyboard || !isVisible())
        return;
    // Set before the activation is asked for, since the WindowActivate that follows would
    // otherwise be handed straight back to the main window.
    m_holdsKeyboard = true;
    // The window has to accept the focus before activateWindow can bring the keyboard to it.
    setAcceptsFocus(true);
    activateWindow();
}

void TfPeloMarker2::giveActivationBack()
{
    // Without a parent, or with the parent's window hidden, the activation stays where it is.
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (main && main->isVisible())
        main->activateWindow();
}

void TfPeloMarker2::setAcceptsFocus(bool accepts)
{
    // Changes the flag on the QWindow because QWidget::setWindowFlags would hide the widget.
    // Before the native window exists this does nothing.
    if (QWindow *w = windowHandle())
        w->setFlag(Qt::WindowDoesNotAcceptFocus, !accepts);
}
