#pragma once
// The chart window: one measurement in an MDI child. It owns the measurement and its renderer, keeps its
// own view setting, paints the whole chart on every paint, and carries the side toolbar with the chart
// commands. The main window reaches it through the published handlers below; it reaches the main window
// and the marker table window through lumo::ChartHost.
#include "measurement/TLVFile.h"
#include "render/ChartComparison.h"
#include "render/ChartInputs.h"
#include "render/TLVRender.h"
#include "render/TRenderOption.h"
#include "render/TRenderSetting.h"

#include "chart/MarkerMath.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class TSideToolbar;
class TSideToolbarItem;
class TrQAT;
class TrMDIChildGuideAlign;

namespace lumo {
class ChartHost;
struct DtfChoice;
} // namespace lumo

// Pointer drag mode; the values equal the hit test's result codes.
enum TPelomode { vmNone = 0, vmMarker = 1, vmLimit = 2, vmTable = 3 };

class TfPelochildFrm : public QWidget {
    Q_OBJECT
public:
    // Side toolbar item indexes.
    enum ToolbarItem {
        tiVswr = 0,
        tiRl = 1,
        tiAutoscale = 2,
        tiScale = 3,
        tiMarkerFirst = 4, // "M1" ... "M15" at 4 ... 18
        tiMarkerLast = 18,
        tiPrev = 19,
        tiNext = 20,
        tiMarkerCur = 21, // "Mx"
        tiNormal = 22,
        tiDelta = 23,
        tiOff = 24,
        tiPeak = 25,
        tiPeakPrev = 26,
        tiPeakNext = 27,
        tiCount = 28
    };

    // Takes ownership of lv; ro is the main window's option record (shared, not owned, must outlive the
    // window). host may be nullptr; it must outlive the window or be reset with setHost(nullptr).
    TfPelochildFrm(QWidget *parent, std::unique_ptr<TLVFile> lv, TRenderOption *ro,
                   lumo::ChartHost *host = nullptr);
    ~TfPelochildFrm() override;

    void setHost(lumo::ChartHost *host) { m_host = host; }
    lumo::ChartHost *host() const { return m_host; }

    // State (read and written directly by the main window and the marker table window).
    bool bInmarkerSet = false;
    TPelomode mode = vmNone;
    QPoint ptDown;
    int ptDownY = 0;
    TLVRenderItem fsel = lvriNone;
    TRenderOption *frenderOption = nullptr;
    std::unique_ptr<TLVRender> flvRender;
    int markerCur = -1;
    std::unique_ptr<TLVFile> lvFile;
    TRenderSetting renderSetting;

    TSideToolbar *stbMenu = nullptr;
    // The window's snap guide and its own caption bar; both owned by the window.
    TrMDIChildGuideAlign *fGuideControl = nullptr;
    TrQAT *fQAT = nullptr;
    QMenu *pmChart = nullptr;
    QAction *mnuCopy = nullptr;
    QAction *mnuMarkersetting = nullptr;
    QAction *mnuCompare = nullptr;
    QAction *mnuDifference = nullptr;
    // The port shown of a two-port Touchstone file; nullptr for other files.
    QAction *mnuS11 = nullptr;
    QAction *mnuS22 = nullptr;
    QAction *mnuDistanceToFault = nullptr;

    // Side toolbar visible exactly when the options are not in ribbon mode; repaints.
    void setMode();
    // Copies the main window's copy and marker-setting shortcuts into the popup menu.
    void doSettingChanged();
    // Rescales the window to dpi (0: the DPI of its screen).
    void setFormDPI(int dpi);
    // The chart drawn into a new image of round(w*k) x round(h*k) pixels (w or h 0: the chart area's
    // size); a null image when the window has no measurement.
    QImage getChartBitmap(int w, int h, double k);
    // Side toolbar for the marker list (k = -1) or for marker k (1 ... 15).
    void updateMarkerMenu(int k);
    // The side toolbar item at index (ToolbarItem).
    TSideToolbarItem *toolbarItem(int index) const;
    // The marker page of the side toolbar: 0 shows M1-M5, 1 M6-M10, 2 M11-M15.
    int markerPage() const { return m_markerPage; }
    // Puts the VSWR/RL pair on the trace that is drawn (also done at every paint).
    void syncChartTypeItems();

    // Pointer hit test against the last paint: 0 nothing, 1 a marker (k its number), 2 the limit line,
    // 3 the marker table.
    int hitTest(int X, int Y, int &k) const;

    // Marker commands.
    int peakStartIndex(int delta) const;
    void searchPeak(int a, int b, bool any, int step);
    // The x-axis geometry of the current view (sample count, start sample and distance, sweep range).
    lumo::SweepGeometry sweepGeometry() const;

    // Whole-chart commands.
    // Saves by fn's extension (".dat", ".csv", ".jpg", ".png", any letter case); on failure shows "Save
    // fail!" with the file's name and the reason, and answers false.
    bool saveToFile(const QString &fn);
    // Image writers; fn's extension becomes ".jpg" / ".png". False when writing failed.
    static bool saveAsJpeg(const QImage &bitmap, QString &fn);
    static bool saveAsPng(const QImage &bitmap, QString &fn);
    // Other sweeps drawn over this chart (part of the view, never saved with the file); nullptr when none.
    const lumo::ChartComparison *comparison() const { return renderSetting.comparison.get(); }
    // Draws overlays (the first four, all of this sweep's domain) and, when asked, their difference.
    void setOverlays(std::vector<lumo::ChartOverlay> overlays, bool difference);
    // Switches the difference trace on or off; false when there is no overlay to take it with.
    bool setDifference(bool on);
    // Shows S11 (port 1) or S22 (port 2) of a two-port Touchstone file; markers, limit and view stay. False
    // when the window's file has no such port.
    bool showPort(int port);
    // Whether the window shows a sweep with phase that a distance-to-fault view can be computed from.
    bool hasDistanceToFault() const;
    // The distance sweep of the port shown, opened by the host as a new, unsaved chart window. On failure
    // shows why and answers false.
    bool openDistanceToFault(const lumo::DtfChoice &choice);
    // Printer setup dialog, then printChart.
    void PrintImage();
    // Prints the chart at the window's size on one page of printer, fitted keeping its aspect ratio.
    bool printChart(QPrinter &printer);

public slots:
    // Toolbar and command handlers; Sender is the toolbar item, a control of the main window, or nullptr.
    void btnChartTypeClick(TSideToolbarItem *Sender);
    void btnLeftClick();
    void btnRightClick();
    void stbMenuDblClick();
    void btnMarkerClick(TSideToolbarItem *Sender);
    void btnMarkerTypeClick(TSideToolbarItem *Sender);
    void btnPeakClick(QObject *Sender = nullptr);
    void btnPeakNextClick(QObject *Sender = nullptr);
    void btnPeakPrevClick(QObject *Sender = nullptr);
    void btnScaleAutoClick(QObject *Sender = nullptr);
    void btnScaleClick(QObject *Sender = nullptr);
    void btnTitleClick(QObject *Sender = nullptr);
    void mnuCopyClick(QObject *Sender = nullptr);
    void mnuMarkersettingClick();
    // "Compare with…": the dialog choosing the sweeps drawn over this one.
    void compareWithClick();
    // "Distance to fault…": the dialog of its options, then the distance sweep in a new window.
    void distanceToFaultClick();

    // Activation and deactivation; called by the window itself when its MDI sub-window becomes or
    // stops being the active one, and callable directly.
    void FormActivate();
    void FormDeactivate();
    // The click that follows a left press and release inside the window.
    void FormClick(QPoint pos);

signals:
    // The user picked a marker with the pointer.
    void onMarkerSel(QObject *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void buildSourceMenu();
    void placeToolbar();
    int chartWidth() const;
    void renderInto(QImage &image, int w, int h, double k,
                    TLVRender::Canvas content = TLVRender::Canvas::Unknown);
    float chartScale(double k) const;
    // The inputs of the window's own picture as they stand now, without the trace digest.
    lumo::ChartInputs currentInputs() const;
    // Whether the kept picture is the picture of the window's state: every input equal, the trace's values
    // too.
    bool keptPictureIsCurrent() const;
    bool paintChart(int w);
    // Whether the kept picture differs from the window's state at most in its markers.
    bool keptPictureDiffersOnlyInMarkers() const;
    void clearSelection();
    void dragTo(QPoint pos);
    void watchMdiArea();
    void onSubWindowActivated(QMdiSubWindow *window);
    TLVDataMarker2 *currentMarker();
    const std::vector<double> *currentTrace() const;
    void setMarkerPage(int page);
    // Puts Normal / Delta / Off on the current marker's state without acting on it.
    void showMarkerType();

    lumo::ChartHost *m_host = nullptr;
    QPointer<QObject> m_area; // the MDI area watched for activation (held as QObject: it may be dying)
    QImage m_paintBuffer;
    // What the picture in m_paintBuffer was drawn from; a paint with the same inputs only shows it again.
    std::optional<lumo::ChartInputs> m_paintInputs;
    // The renderer's draw count right after it drew m_paintBuffer: while it stays, the buffer holds the
    // renderer's last draw.
    long long m_paintBufferDraw = -1;
    // A draw ran out of memory and said so; cleared by the next draw that succeeds.
    bool m_drawFailureShown = false;
    bool m_active = false;
    bool m_leftPressed = false;
    int m_markerPage = 0;
};
