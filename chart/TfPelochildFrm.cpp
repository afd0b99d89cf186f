// The chart window: construction, side toolbar, painting, activation and destruction.
#include "chart/TfPelochildFrm.h"

#include "chart/ChartAccess.h"
#include "chart/ChartHost.h"
#include "chart/OpenedFileList.h"
#include "controls/ErrorMessage.h"

#include "controls/TSideToolbar.h"
#include "controls/TrMDIChildGuideAlign.h"
#include "controls/TrQAT.h"

#include "render/Autoscale.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <new>

TfPelochildFrm::TfPelochildFrm(QWidget *parent, std::unique_ptr<TLVFile> lv, TRenderOption *ro,
                               lumo::ChartHost *host)
    : QWidget(parent), frenderOption(ro), lvFile(std::move(lv)), m_host(host)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFont(QFont(QStringLiteral("Segoe UI"), 8));
    resize(782, 453);

    pmChart = new QMenu(this);
    mnuCopy = pmChart->addAction(tr("Copy"));
    mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuMarkersetting = pmChart->addAction(tr("Marker setting"));
    mnuMarkersetting->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(mnuCopy, &QAction::triggered, this, [this] { mnuCopyClick(mnuCopy); });
    connect(mnuMarkersetting, &QAction::triggered, this, &TfPelochildFrm::mnuMarkersettingClick);
    pmChart->addSeparator();
    mnuCompare = pmChart->addAction(tr("Compare with…"));
    mnuDifference = pmChart->addAction(tr("Difference"));
    mnuDifference->setCheckable(true);
    mnuDifference->setEnabled(false);
    connect(mnuCompare, &QAction::triggered, this, &TfPelochildFrm::compareWithClick);
    connect(mnuDifference, &QAction::toggled, this, [this](bool on) { setDifference(on); });
    buildSourceMenu();

    buildToolbar();

    // FormCreate
    fsel = lvriNone;
    mode = vmNone;
    markerCur = -1;
    bInmarkerSet = false;
    setFormDPI(0);
    renderSetting.init();
    if (lvFile) {
        switch (lvFile->header.modeType) {
        case 0:
        case 2:
            renderSetting.drawType = lvrtRL;
            break;
        case 1:
        case 3:
            renderSetting.drawType = lvrtVSWR;
            break;
        default:
            break;
        }
        lumo::autoscaleWhenOffScale(renderSetting, *lvFile, frenderOption ? frenderOption->scalemargin : 0.1);
    }
    flvRender = std::make_unique<TLVRender>(frenderOption, &renderSetting);
    syncChartTypeItems();
    updateMarkerMenu(-1);
    setMode();
    doSettingChanged();

    if (lvFile) {
        const QString name = lumo::fileNameOf(*lvFile);
        setWindowTitle(QFileInfo(name).fileName());
        // A computed sweep that no file holds yet has no name to be found by.
        if (!name.isEmpty())
            openedFileList().add(name, this);
    }

    // Snapping and the layout chooser, without the detach pin; then the window's own caption bar. Both act
    // once the window lives in a sub-window.
    fGuideControl = new TrMDIChildGuideAlign(this);
    fGuideControl->setGuideMDIDockAssist(false);
    fGuideControl->setActivate(true);
    fQAT = new TrQAT(this);
    fQAT->setActivateMDI(true);
    fQAT->setActivate(true);
}

TfPelochildFrm::~TfPelochildFrm()
{
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
    openedFileList().removeWindow(this);
    flvRender.reset();
    lvFile.reset();
    if (m_host) {
        if (lumo::MarkerTableLink *link = m_host->markerTable(); link && link->ctrlFrm() == this)
            link->setCtrlFrm(nullptr);
    }
}

void TfPelochildFrm::setMode()
{
    const bool ribbon = frenderOption ? frenderOption->ribbonMode : true;
    stbMenu->setVisible(!ribbon);
    placeToolbar();
    update();
}

void TfPelochildFrm::doSettingChanged()
{
    if (!m_host)
        return;
    mnuCopy->setShortcut(m_host->copyShortcut());
    mnuMarkersetting->setShortcut(m_host->markerSettingShortcut());
}

void TfPelochildFrm::setFormDPI(int dpi)
{
    lumo::scaleWindowToDpi(this, dpi);
}

int TfPelochildFrm::chartWidth() const
{
    int w = width();
    if (!stbMenu->isHidden())
        w -= stbMenu->width();
    return std::max(w, 0);
}

QImage TfPelochildFrm::getChartBitmap(int w, int h, double k)
{
    if (!lvFile)
        return {};
    if (w == 0 || h == 0) {
        w = chartWidth();
        h = height();
    }
    QImage image;
    renderInto(image, w, h, k);
    return image;
}

void TfPelochildFrm::renderInto(QImage &image, int w, int h, double k, TLVRender::Canvas content)
{
    const int bw = static_cast<int>(std::nearbyint(w * k));
    const int bh = static_cast<int>(std::nearbyint(h * k));
    if (image.width() != bw || image.height() != bh || image.format() != QImage::Format_RGB32) {
        content = TLVRender::Canvas::Unknown;
        image = QImage(std::max(bw, 0), std::max(bh, 0), QImage::Format_RGB32);
        // 96 dots per inch, so that a point is 96/72 pixels as on the screen.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
    }
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setFont(font());
    flvRender->draw(painter, bw, bh, *lvFile, chartScale(k), content);
}

float TfPelochildFrm::chartScale(double k) const
{
    return static_cast<float>(k * (lumo::pixelsPerInch(this) / 96.0));
}

// The chart is drawn again only when something it is drawn from changed since the picture kept from the last
// paint (or the renderer drew anything else meanwhile); an expose or a move of another window shows the kept
// picture again. The kept picture is drawn over: when the renderer drew nothing else since, it redraws only
// what is not its still part.
void TfPelochildFrm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    syncChartTypeItems();
    const int w = chartWidth();
    if (lvFile && w > 0 && height() > 0 && paintChart(w)) {
        // The painter is clipped to what is to be painted: a marker drag asks for the plot and the table.
        painter.drawImage(0, 0, m_paintBuffer);
    } else {
        painter.fillRect(rect(), palette().window());
    }
}

// Draws the chart into the kept picture unless it is current. A draw that runs out of memory leaves the
// window empty and says so once; the other windows go on.
bool TfPelochildFrm::paintChart(int w)
{
    try {
        if (!keptPictureIsCurrent()) {
            const bool holdsLastDraw = m_paintBufferDraw == flvRender->drawCount();
            renderInto(m_paintBuffer, w, height(), 1.0,
                       holdsLastDraw ? TLVRender::Canvas::HoldsLastDraw : TLVRender::Canvas::Unknown);
            m_paintBufferDraw = flvRender->drawCount();
            m_paintInputs =
                lumo::ChartInputs::of(*flvRender, *lvFile, QSize(w, height()), chartScale(1.0), font());
        }
        m_drawFailureShown = false;
        return true;
    } catch (const std::bad_alloc &) {
        m_paintBuffer = QImage();
        m_paintInputs.reset();
        m_paintBufferDraw = -1;
        if (!m_drawFailureShown) {
            m_drawFailureShown = true;
            QTimer::singleShot(0, this, [this] {
                lumo::showErrorBox(this, window()->windowTitle(),
                                   {tr("Not enough memory to draw this chart."), {}});
            });
        }
        return false;
    }
}

lumo::ChartInputs TfPelochildFrm::currentInputs() const
{
    return lumo::ChartInputs::withoutDigest(*flvRender, *lvFile, QSize(chartWidth(), height()),
                                            chartScale(1.0), font());
}

// The trace's values are digested only when everything else is equal, so a paint that draws anew digests
// them once (for the inputs it keeps), and a paint that shows the kept picture once.
bool TfPelochildFrm::keptPictureIsCurrent() const
{
    if (!m_paintInputs)
        return false;
    const lumo::ChartInputs now = currentInputs();
    lumo::ChartInputs same = now;
    same.traceDigest = m_paintInputs->traceDigest;
    return same == *m_paintInputs && now.digestOfTrace() == m_paintInputs->traceDigest;
}

bool TfPelochildFrm::keptPictureDiffersOnlyInMarkers() const
{
    if (!m_paintInputs || !lvFile)
        return false;
    lumo::ChartInputs now = currentInputs();
    now.traceDigest = m_paintInputs->traceDigest;
    now.markers = m_paintInputs->markers;
    return now == *m_paintInputs;
}

void TfPelochildFrm::resizeEvent(QResizeEvent *)
{
    placeToolbar();
    update();
}

void TfPelochildFrm::placeToolbar()
{
    if (!stbMenu)
        return;
    const int tw = stbMenu->width();
    stbMenu->setGeometry(width() - tw, 0, tw, height());
}

bool TfPelochildFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stbMenu &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        if (event->type() == QEvent::Resize && stbMenu->x() != width() - stbMenu->width())
            placeToolbar();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void TfPelochildFrm::contextMenuEvent(QContextMenuEvent *event)
{
    pmChart->popup(event->globalPos());
    event->accept();
}

void TfPelochildFrm::mnuMarkersettingClick()
{
    if (m_host)
        m_host->markerSettingCommand();
}

// Activation follows the MDI area: the window watches the area of the sub-window it lives in.
bool TfPelochildFrm::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        watchMdiArea();
    return QWidget::event(event);
}

void TfPelochildFrm::watchMdiArea()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    QMdiArea *area = sub->mdiArea();
    if (m_area == area)
        return;
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
    m_area = area;
    connect(area, &QMdiArea::subWindowActivated, this, &TfPelochildFrm::onSubWindowActivated);
}

void TfPelochildFrm::onSubWindowActivated(QMdiSubWindow *window)
{
    // The area reports no active window while the whole program is in the background; the chart window
    // stays the active one then.
    if (!window)
        return;
    const bool mine = window && window->widget() == this;
    if (mine && !m_active) {
        m_active = true;
        FormActivate();
    } else if (!mine && m_active) {
        m_active = false;
        FormDeactivate();
    }
}

void TfPelochildFrm::FormActivate()
{
    if (!m_host)
        return;
    m_host->childAct(this);
    lumo::MarkerTableLink *link = m_host->markerTable();
    if (link && link->isShown() && link->ctrlFrm() != this) {
        link->setCtrlFrm(this);
        link->showVals();
    }
}

void TfPelochildFrm::FormDeactivate()
{
    if (fsel != lvriNone) {
        clearSelection();
        update();
    }
}

void TfPelochildFrm::clearSelection()
{
    if (fsel != lvriNone)
        flvRender->items[fsel].sel = false;
    fsel = lvriNone;
}
