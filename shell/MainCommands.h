#pragma once
// The main window's commands and the synchronisation of its ribbon with the active chart window. Every
// command reaches the active chart window through that window's published handlers and does nothing when
// there is none. In the other direction the ribbon mirrors the chart window that was last activated or that
// last reported a marker change; while it is being loaded (bUpadteChild, inTypeSwitch) the controls' change
// handlers write nothing back.
#include "shell/MainMenus.h"
#include "shell/RibbonPages.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QFileDialog;
class TfPelochildFrm;
class TfPeloViewerMainFrm;
class TrRibbon;
class TrRibbonControl;

namespace lumo {

// What a save dialog is asked for.
struct SaveRequest {
    QString fileName;      // proposed name; a bare name opens the dialog in its own current folder
    QString filter;        // "Description|*.ext|..." form
    QString defaultSuffix; // without the dot, empty for none
    QString folder; // where the dialog starts with a bare name: the folder last saved to, empty for its own
};
// Runs a save dialog; the chosen path, or nothing when cancelled.
using SaveDialogRunner = std::function<std::optional<QString>(const SaveRequest &)>;

// Where the marker table window goes when it is first shown: right of the main window, top-aligned; moved
// left by its own width when that would start more than (screen width - 100) to the right.
QPoint markerWindowPosition(const QRect &mainFrame, int markerWindowWidth, int screenWidth);
// The same place on a screen with the given geometry, then moved in as far as needed to keep the window
// inside the screen's available area (a wide main window short of the right edge, a main window partly off
// the screen, panels); a window larger than the area keeps its top-left corner in it.
QPoint markerWindowPosition(const QRect &mainFrame, QSize markerWindowSize, const QRect &screen,
                            const QRect &available);

class MainCommands : public QObject {
    Q_OBJECT
public:
    // Builds the popup menus and connects the ribbon's command controls (the main window wires its own:
    // Open, Close, the Window drop-down and the arrangement buttons) and the actions of the table.
    explicit MainCommands(TfPeloViewerMainFrm *main);
    ~MainCommands() override;

    const MainRibbon &ribbon() const { return m_ribbon; }
    const SaveMenu &saveMenu() const { return m_saveMenu; }
    const MarkerMenu &markerMenu() const { return m_markerMenu; }
    // Replaces the save dialog (tests answer it themselves).
    void setSaveDialogRunner(SaveDialogRunner runner) { m_runSaveDialog = std::move(runner); }

    // The active chart window, or nullptr.
    TfPelochildFrm *activeChart() const;

    // ---- synchronisation ----
    void childAct(TfPelochildFrm *obj);
    void childMarkersetChange(TfPelochildFrm *frm);
    void updateMarkerButton(TrRibbonControl *control, int n, TfPelochildFrm *frm);
    void updatePeakControls(TfPelochildFrm *form);
    void markerSelected(TfPelochildFrm *w);
    // The chart windows follow the ribbon mode (the main window switches its own bars).
    void applyModeToCharts();
    // Close, cascade, tiling and the report are enabled exactly while a chart window exists.
    void updateWindowActions();

    // ---- handlers ----
    void acMnutFileExecute();
    void acMnutHomeExecute();
    void actMnuMarkerExecute();
    void actMnuSettingExecute();
    void acHomeRefLevelExecute(QAction *Sender);
    void rcLimitClick(QObject *Sender);
    void rcAutoscaleClick(QObject *Sender);
    void rcTitleClick(QObject *Sender);
    void rcCompareClick();
    void rcDifferenceClick(TrRibbonControl *Sender);
    void acMarker1Execute(QAction *Sender);
    void acMarkerNormalExecute(QObject *Sender);
    void rcM1Click(TrRibbonControl *Sender);
    void rcM1BeforePopup(TrRibbonControl *Sender);
    void rcMPeakClick();
    void rcMPeakPrevClick();
    void rcMPeakNextClick();
    void actPeakPrevExecute();
    void actPeakNextExecute();
    void rcMPeakClearClick();
    void rcMSettingClick();
    void acMarkerSettingExecute();
    void btnSaveClick();
    void actSaveExecute();
    void mnuSavecsvfileClick(QObject *Sender);
    void actPrintExecute();
    void rcPrintClick();
    // The report of every chart window in its current view, to a PDF chosen in the save dialog.
    void rcReportClick();
    void actCopyExecute();
    void actOpenExecute();
    void rcCloseClick();
    void mnuModeChangeClick();

    bool bUpadteChild = true;
    bool inTypeSwitch = false;

private:
    void connectRibbon();
    void connectActions();
    void selectTab(int index);
    void saveChartAs(TfPelochildFrm *chart, const QString &fn);
    // The save dialog, started in the folder last saved to for a bare name; remembers the folder chosen.
    std::optional<QString> runSaveDialog(SaveRequest request);
    std::optional<QString> runFileDialog(const SaveRequest &request);
    QAction *action(QStringView name) const;

    TfPeloViewerMainFrm *m_main;
    MainRibbon m_ribbon;
    SaveMenu m_saveMenu;
    MarkerMenu m_markerMenu;
    SaveDialogRunner m_runSaveDialog;
    QFileDialog *SaveDialog1 = nullptr;
};

} // namespace lumo
