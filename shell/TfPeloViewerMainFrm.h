#pragma once
// The main window: a multiple-document frame with the ribbon, the window-list tab bar, the side toolbar
// (shown instead of the ribbon when the ribbon mode is off) and the status bar. It owns the render options
// that every chart window draws with, the recent-file list and the configuration file, and opens measurement
// files into chart windows.
//
// Division of work inside shell/:
//   - this class: layout, configuration at start and close, documents (openFile and the routes that reach
//     it: open dialog, recent files, drops, copy data), the window menu and window arrangement, theme icons;
//   - MainConfig, RecentFileList, FolderSearch, CopyData, WindowMenu, WindowArrangement, ThemeArchive,
//     BuiltinIcons: the logic those use, each in its own file;
//   - ActionTable and the command/sync code (MainCommands, RibbonPages): the ribbon pages' contents, the
//     command handlers and childAct/childMarkersetChange. This class calls them through the hooks marked
//     "commands hook" below and wires only the actions and ribbon controls of its own commands: open (with
//     the recent-file drop-down), close, close all, the window drop-down, cascade and both tilings.
#include "chart/ChartHost.h"
#include "controls/ErrorMessage.h"
#include "render/TRenderOption.h"
#include "shell/DialogFolders.h"
#include "shell/RecentFileList.h"
#include "shell/RibbonPages.h"
#include "shell/ShellPaths.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QStatusBar;
class QFileDialog;
class TLVFile;
class TSideToolbar;
class TSideToolbarItem;
class TCustomSideToolbar;
class TrNeoTabControl;
class TrRibbon;

namespace lumo {
class ActionTable;
class ActiveChildFocus;
class MainCommands;
class ImageList;
class OpenQueue;
class VerdictStatus;
class WindowMenu;
struct CopyDataMessage;
} // namespace lumo

class TfPeloViewerMainFrm : public QMainWindow, public lumo::ChartHost {
    Q_OBJECT
public:
    explicit TfPeloViewerMainFrm(const lumo::ShellPaths &paths, QWidget *parent = nullptr);
    ~TfPeloViewerMainFrm() override;

    // How errors are shown; by default a titled modal error box with one OK button (on stderr once the
    // program ends on a termination signal). Tests collect them instead.
    using ErrorReporter = std::function<void(const lumo::ErrorMessage &message)>;
    void setErrorReporter(ErrorReporter reporter) { m_errorReporter = std::move(reporter); }
    // Shows an error through the reporter.
    void showError(const lumo::ErrorMessage &message);
    // How the open dialog runs: the chosen files in the dialog's order, or nothing when cancelled. By default
    // a file dialog for several existing files. Tests answer it themselves.
    using OpenDialogRunner = std::function<std::optional<QStringList>(const QStringList &nameFilters)>;
    void setOpenDialogRunner(OpenDialogRunner runner) { m_runOpenDialog = std::move(runner); }

    QString config() const { return fConfig; }
    const lumo::RecentFileList &recentFiles() const { return fMru; }
    // The folders the open and save dialogs start in, kept in the configuration file.
    lumo::DialogFolders &dialogFolders() { return fDialogFolders; }
    TRenderOption &renderOption() { return fRenderOption; }

    // Opens one measurement file in a new chart window (nothing happens when it is open already). Nothing
    // when it opened; otherwise why not (nothing is shown: the command that called it reports).
    std::optional<QString> openFile(const QString &path);
    // One command that opens several files: every file that can be opened opens, and the others are reported
    // once, together, at the end. dropped counts files the command could not take on (see OpenQueue). True
    // when nothing failed.
    bool openFiles(const QStringList &paths, int dropped = 0);
    // Files handed over by a later program start: queued, then opened as one batch from the event loop, after
    // which the window comes to the front.
    void openLater(const QStringList &paths);

    // The program ends on a termination signal: from now on errors go to stderr (nobody may be there to
    // close a box), and the window closes, saving the configuration. False when that save failed.
    bool endOnSignal();
    // A termination signal came while a main window is being made: its boxes from then on are told on
    // stderr, so that the start can end without waiting for anyone.
    static void endWhileMade();

    void loadConfig(const QString &path);
    // False (and an error box) when the file cannot be written, or was not because it could not be read.
    bool saveConfig(const QString &path);

    // Commands of this window, published under the names the other windows use.
    void btnOpenClick();
    void pmMRUPopup();
    void mruItemClick(int tag);
    void mnuWindowsPopupPopup();
    void windowItemClick(int tag);
    // Tag 0: cascade; 1: tile horizontally; 2: tile vertically; 3: close the active chart window; 4: close
    // all.
    void mnuCloseAll2Click(int tag);
    void btnCloseClick();
    void setFormDPI(int dpi);
    void loadThemeImages();
    // The copy-data receiver (a later program start handed over its arguments).
    void WMCopyData(const lumo::CopyDataMessage &message);
    // A later start without arguments: come to the front.
    void activateFromAnotherStart();
    // The dropped paths: folders are searched, measurement files opened.
    void WMDropFiles(const QStringList &paths);
    // The last chart window went away: the marker table empties.
    void WMUser();

    // The full settings dialog (side toolbar "Setting") and the colour and shortcut dialog (ribbon "Setting",
    // action "Color setting"). On OK the options (and shortcuts) are taken, saved and shown by every chart
    // window; on Cancel nothing changes.
    void btnSettingClick();
    void rcColorSettingClick();

    // Display mode: the side toolbar instead of the ribbon when the ribbon mode is off.
    void applyMode();

    // The chart windows in the frame's order, and the active one.
    QList<QWidget *> chartWindows() const;
    QWidget *activeChartWindow() const;
    QMdiArea *mdiArea() const { return m_mdiArea; }
    QMenu *recentFileMenu() const { return pmMRU; }
    QMenu *windowMenu() const { return mnuWindowsPopup; }
    TrRibbon *ribbon() const { return rpRibbon; }
    const lumo::MainRibbon &ribbonControls() const { return m_ribbon; }
    TrNeoTabControl *windowTabs() const { return ntcWndListTab; }
    lumo::ActionTable *actions() const { return acMenu; }
    lumo::ImageList *smallImages() const { return PngImageList1; }
    lumo::ImageList *largeImages() const { return PngImageList2; }
    lumo::ImageList *markerImages() const { return ilMarker; }
    void setMarkerTable(lumo::MarkerTableLink *table) { m_markerTable = table; }

    // ChartHost: the chart windows call these.
    void childAct(TfPelochildFrm *frm) override;
    void childMarkersetChange(TfPelochildFrm *frm) override;
    void markerSettingCommand() override;
    QKeySequence copyShortcut() const override;
    QKeySequence markerSettingShortcut() const override;
    lumo::MarkerTableLink *markerTable() const override { return m_markerTable; }
    void openChartWindow(std::unique_ptr<TLVFile> lv, const QString &title) override;
    // The chart window w picked a marker with the pointer (its onMarkerSel).
    void markerSelected(QObject *w);
    // The command handlers and the ribbon synchronisation.
    lumo::MainCommands *commands() const { return m_commands; }
    // The active chart window's verdict in the status bar.
    lumo::VerdictStatus *verdictStatus() const { return m_verdict; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Focus that a hidden control or a closed panel hands on goes to the active chart window.
    bool focusNextPrevChild(bool next) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void buildLayout();
    void buildSideToolbar();
    void buildMenus();
    void wireOwnActions();
    void wireOwnRibbonControls();
    void selectHomePage();
    void stbMenuItemClick(TSideToolbarItem *item);
    void showError(const QString &text);
    void settingsAccepted();
    TfPelochildFrm *createChartWindow(std::unique_ptr<TLVFile> lv);
    void showChartWindow(QWidget *window);
    void subWindowActivated(QMdiSubWindow *window);
    QStringList openDialogFilter() const;
    std::optional<QStringList> runOpenDialog();

    bool bUpadteChild = true;
    lumo::RecentFileList fMru;
    lumo::DialogFolders fDialogFolders;
    QString fConfig;
    TRenderOption fRenderOption;

    lumo::ShellPaths m_paths;
    TrRibbon *rpRibbon = nullptr;
    lumo::MainRibbon m_ribbon; // the ribbon's pages and controls
    TrNeoTabControl *ntcWndListTab = nullptr;
    TSideToolbar *stbMenu = nullptr;
    QStatusBar *rStatusBar1 = nullptr;
    QMdiArea *m_mdiArea = nullptr;
    QMenu *pmMRU = nullptr;
    QMenu *mnuWindowsPopup = nullptr;
    QAction *mnuClose = nullptr;
    QAction *mnuCloseAll2 = nullptr;
    std::unique_ptr<lumo::WindowMenu> m_windowMenu;
    lumo::ImageList *PngImageList1 = nullptr;
    lumo::ImageList *PngImageList2 = nullptr;
    lumo::ImageList *ilMarker = nullptr;
    lumo::ActionTable *acMenu = nullptr;
    lumo::MarkerTableLink *m_markerTable = nullptr;
    lumo::MainCommands *m_commands = nullptr;
    lumo::ActiveChildFocus *m_childFocus = nullptr;
    lumo::OpenQueue *m_openQueue = nullptr;
    lumo::VerdictStatus *m_verdict = nullptr;
    ErrorReporter m_errorReporter;
    OpenDialogRunner m_runOpenDialog;
    bool m_shownOnce = false;
    bool m_endingOnSignal = false;
    bool m_configSaved = true;
    QString m_configUnread; // why the configuration file could not be read when it was loaded
};
