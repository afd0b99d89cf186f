/*
 * Runs the program's main window: it builds the ribbon, tab strip, side toolbar, MDI area and
 * menus, opens measurement files in chart windows and saves the configuration on closing. Files
 * from the dialog, the recent list, a drop or another start are opened by openFile(), which loads
 * the measurement and hands it to a new chart window. Menus, ribbon buttons and actions meet in a
 * few methods that choose by tag number. The chart windows share the render options held here and
 * report back to this window as their host. The constructor's order matters, since later steps use
 * what earlier ones made.
 */
#include "shell/TfPeloViewerMainFrm.h"

#include "chart/OpenedFileList.h"
#include "chart/TfPeloMarker2.h"
#include "chart/TfPelochildFrm.h"
#include "controls/ActiveChildFocus.h"
#include "controls/ImageList.h"
#include "controls/PopupMenuStyle.h"
#include "controls/TSideToolbar.h"
#include "controls/TabWindowList.h"
#include "controls/TrNeoTabControl.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonPage.h"
#include "controls/WindowListTabLook.h"
#include "measurement/MeasurementLoad.h"
#include "measurement/TLVFile.h"
#include "platform/CopyDataFrame.h"
#include "platform/DpiServices.h"
#include "platform/FileFilter.h"
#include "shell/ActionTable.h"
#include "shell/BuiltinIcons.h"
#include "shell/CopyData.h"
#include "shell/FolderSearch.h"
#include "shell/MainCommands.h"
#include "shell/MainConfig.h"
#include "shell/OpenQueue.h"
#include "shell/OpenReport.h"
#include "shell/ThemeArchive.h"
#include "shell/VerdictStatus.h"
#include "shell/WindowArrangement.h"
#include "shell/WindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QVersionNumber>

#include <cstdio>
#include <new>

namespace {

constexpr int ribbonHeight = 125;
constexpr int tabBarHeight = 36;
constexpr int sideToolbarWidth = 113;
constexpr int statusBarHeight = 25;
// Home is the second page that buildRibbonPages() adds, after File.
constexpr int ribbonHomeTab = 1;

// "Lumo Viewer - major.minor.release.build" from the version the program was built with.
QString captionWithVersion(const QString &caption)
{
    // segmentAt() gives 0 past the last segment, so version 2.5 becomes 2.5.0.0. A version that
    // does not start with a number leaves the caption as it is.
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(LUMO_VERSION));
    if (version.isNull())
        return caption;
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << QString::number(version.segmentAt(i));
    return caption + QStringLiteral(" - ") + parts.join(QLatin1Char('.'));
}

} // namespace

// The action table comes before the menus and the wiring, which look actions up in it, and the
// layout and menus come before the wiring that connects them. FormCreate() is last: it loads the
// configuration and applies the mode, which needs the widgets, the action table and m_commands.
TfPeloViewerMainFrm::TfPeloViewerMainFrm(const lumo::ShellPaths &paths, QWidget *parent)
    : QMainWindow(parent), m_paths(paths)
{
    setObjectName(QStringLiteral("fPeloViewerMainFrm"));
    setWindowTitle(tr("Lumo Viewer"));
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(11);
    setFont(font);
    resize(1249, 754);
    setAcceptDrops(true);

    PngImageList1 = new lumo::ImageList(QSize(16, 16), this);
    PngImageList2 = new lumo::ImageList(QSize(32, 32), this);
    ilMarker = new lumo::ImageList(QSize(32, 32), this);
    lumo::fillSmallIcons(*PngImageList1);
    lumo::fillLargeIcons(*PngImageList2);
    lumo::fillMarkerIcons(*ilMarker);

    acMenu = new lumo::ActionTable(this);
    buildLayout();
    buildMenus();
    wireOwnActions();
    wireOwnRibbonControls();
    m_commands = new lumo::MainCommands(this);
    auto *markerWindow = new TfPeloMarker2(this);
    markerWindow->setHost(this);
    markerWindow->setMarkerImages(ilMarker);
    m_markerTable = markerWindow;
    m_openQueue = new lumo::OpenQueue(
        [this](const QStringList &files, int dropped) {
            openFiles(files, dropped);
            activateFromAnotherStart();
        },
        this);
    FormCreate();
}

TfPeloViewerMainFrm::~TfPeloViewerMainFrm()
{
    // The chart windows and the marker table go with this window; from here on they reach it no more.
    m_markerTable = nullptr;
    for (QWidget *window : chartWindows()) {
        if (auto *frm = qobject_cast<TfPelochildFrm *>(window))
            frm->setHost(nullptr);
    }
    // Deleting sub-windows changes the active one; without this the area would still call
    // subWindowActivated() on a window that is being taken down.
    disconnect(m_mdiArea, nullptr, nullptr, nullptr);
    // Sub-windows first (also closed ones waiting for deletion), while the area they report to is whole.
    qDeleteAll(m_mdiArea->viewport()->findChildren<QMdiSubWindow *>(Qt::FindDirectChildrenOnly));
    // Deleted here and not left to the base class, which deletes child widgets only after the
    // members of this class are gone, among them fRenderOption that the chart windows point to.
    delete m_mdiArea;
    m_mdiArea = nullptr;
}

void TfPeloViewerMainFrm::buildLayout()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    rpRibbon = new TrRibbon(central);
    rpRibbon->setObjectName(QStringLiteral("rpRibbon"));
    m_ribbon = lumo::buildRibbonPages(rpRibbon, {PngImageList1, PngImageList2, ilMarker});
    rpRibbon->setRibbonHeight(ribbonHeight);
    rpRibbon->setFixedHeight(ribbonHeight);
    column->addWidget(rpRibbon);

    ntcWndListTab = new TrNeoTabControl(central);
    ntcWndListTab->setObjectName(QStringLiteral("ntcWndListTab"));
    lumo::applyWindowListTabLook(ntcWndListTab);
    ntcWndListTab->setFixedHeight(tabBarHeight);
    column->addWidget(ntcWndListTab);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    buildSideToolbar();
    stbMenu->setParent(central);
    row->addWidget(stbMenu);
    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setBackground(QColor(0xab, 0xab, 0xab));
    // Closing a window activates the one that was active before it.
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_childFocus = new lumo::ActiveChildFocus(m_mdiArea, this);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TfPeloViewerMainFrm::subWindowActivated);
    row->addWidget(m_mdiArea, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);

    rStatusBar1 = new QStatusBar(this);
    rStatusBar1->setObjectName(QStringLiteral("rStatusBar1"));
    rStatusBar1->setFixedHeight(statusBarHeight);
    setStatusBar(rStatusBar1);
    m_verdict = new lumo::VerdictStatus(rStatusBar1, m_mdiArea);
}

void TfPeloViewerMainFrm::buildSideToolbar()
{
    stbMenu = new TSideToolbar(this);
    stbMenu->setObjectName(QStringLiteral("stbMenu"));
    stbMenu->DrawingInfo()->setPosition(stbpLeft);
    QFont symbols(QStringLiteral("Segoe MDL2 Assets"));
    symbols.setPixelSize(16);
    stbMenu->DrawingInfo()->setSymbolFont(symbols);
    stbMenu->DrawingInfo()->setDrawCaption(true);
    stbMenu->DrawingInfo()->setDrawSymbol(true);
    stbMenu->setExpandable(true);
    stbMenu->setExpandSize(sideToolbarWidth);
    stbMenu->setExpanded(true);
    // The tags are what stbMenuItemClick() switches on, so the two must change together.
    const struct {
        const char *caption;
        char32_t symbol;
        int tag;
        bool separate;
    } items[] = {{"Open", 0xE197, 1, false}, {"Save", 0xE74E, 2, false}, {"Setting", 0xE115, 4, true}};
    for (const auto &def : items) {
        TSideToolbarItem *item = stbMenu->Toolbar()->Add();
        item->setText(QString::fromLatin1(def.caption));
        item->setTextSymbol(QString::fromUcs4(&def.symbol, 1));
        item->setTag(def.tag);
        item->setStyle(stbisButton);
        item->setSeperate(def.separate);
    }
    connect(stbMenu, &TCustomSideToolbar::OnItemClick, this,
            [this](TCustomSideToolbar *, TSideToolbarItem *item) { stbMenuItemClick(item); });
}

void TfPeloViewerMainFrm::stbMenuItemClick(TSideToolbarItem *item)
{
    switch (item->Tag()) {
    case 1:
        btnOpenClick();
        break;
    case 2:
        if (QAction *save = acMenu->action(u"actSave"))
            save->trigger();
        break;
    case 4:
        btnSettingClick();
        break;
    default:
        break;
    }
}

void TfPeloViewerMainFrm::buildMenus()
{
    pmMRU = new QMenu(this);
    pmMRU->setObjectName(QStringLiteral("pmMRU"));
    // The entries are made each time the menu is about to open, so changes to the recent list need
    // no update of the menu.
    connect(pmMRU, &QMenu::aboutToShow, this, &TfPeloViewerMainFrm::pmMRUPopup);

    mnuWindowsPopup = new QMenu(this);
    mnuWindowsPopup->setObjectName(QStringLiteral("mnuWindowsPopup"));
    mnuClose = new QAction(tr("C&lose"), mnuWindowsPopup);
    mnuClose->setObjectName(QStringLiteral("mnuClose"));
    mnuClose->setData(3);
    mnuCloseAll2 = new QAction(tr("Close All"), mnuWindowsPopup);
    mnuCloseAll2->setObjectName(QStringLiteral("mnuCloseAll2"));
    mnuCloseAll2->setData(4);
    if (QAction *close = acMenu->action(u"WindowClose1"))
        mnuClose->setShortcut(close->shortcut());
    connect(mnuClose, &QAction::triggered, this, [this] { mnuCloseAll2Click(3); });
    connect(mnuCloseAll2, &QAction::triggered, this, [this] { mnuCloseAll2Click(4); });
    m_windowMenu = std::make_unique<lumo::WindowMenu>(mnuWindowsPopup, mnuClose, mnuCloseAll2);
    connect(mnuWindowsPopup, &QMenu::aboutToShow, this, &TfPeloViewerMainFrm::mnuWindowsPopupPopup);
}

void TfPeloViewerMainFrm::wireOwnActions()
{
    // The numbers from 0 up are those of mnuCloseAll2Click(); an action missing from the table is
    // passed over.
    const struct {
        const char16_t *name;
        int tag; // -1: the open command
    } own[] = {{u"Action1", -1},
               {u"WindowCascade1", 0},
               {u"WindowTileHorizontal1", 1},
               {u"WindowTileVertical1", 2},
               {u"WindowClose1", 3},
               {u"WindowCloseAll", 4}};
    if (QAction *color = acMenu->action(u"actColor"))
        connect(color, &QAction::triggered, this, &TfPeloViewerMainFrm::rcColorSettingClick);
    for (const auto &entry : own) {
        QAction *action = acMenu->action(entry.name);
        if (!action)
            continue;
        // Copied out so that the lambda holds the number itself; entry refers to an array that
        // ends with this method.
        const int tag = entry.tag;
        connect(action, &QAction::triggered, this, [this, tag] {
            if (tag < 0)
                btnOpenClick();
            else
                mnuCloseAll2Click(tag);
        });
    }
}

void TfPeloViewerMainFrm::wireOwnRibbonControls()
{
    const lumo::MainRibbon &r = m_ribbon;
    if (r.rcOpen) {
        r.rcOpen->setPopupMenu(pmMRU);
        connect(r.rcOpen, &TrRibbonControl::clicked, this, [this] { btnOpenClick(); });
    }
    if (r.rcClose)
        connect(r.rcClose, &TrRibbonControl::clicked, this, [this] { btnCloseClick(); });
    if (r.btnWindow)
        r.btnWindow->setPopupMenu(mnuWindowsPopup);
    for (TrRibbonControl *arrange : {r.btnCasecade, r.btnHorizontal, r.btnVertical}) {
        if (arrange)
            connect(arrange, &TrRibbonControl::clicked, this,
                    [this](TrRibbonControl *sender) { mnuCloseAll2Click(sender->Tag()); });
    }
}

void TfPeloViewerMainFrm::selectHomePage()
{
    rpRibbon->setTabIndex(ribbonHomeTab);
}

// Prepares the state in a fixed order: the configuration file is bootstrapped before it is read,
// the render options get their defaults before stored values are loaded, and the mode is applied
// once ribbonMode has been read. A failure on the way is shown but does not stop the start.
void TfPeloViewerMainFrm::FormCreate()
{
    selectHomePage();
    fMru.clear();
    fConfig = m_paths.configFile;
    QString error;
    if (!lumo::bootstrapConfig(fConfig, m_paths.alternativeConfig, acMenu, &error))
        showError(error);
    attachWindowList(ntcWndListTab, m_mdiArea);
    setFormDPI(0);
    fRenderOption.init();
    loadConfig(fConfig);
    applyMode();
    bUpadteChild = false;
    m_commands->bUpadteChild = false;
    setWindowTitle(captionWithVersion(windowTitle()));
    loadThemeImages();
}

void TfPeloViewerMainFrm::FormShow()
{
    installPopupStyle(nullptr);
    setPopupStyle(true, true);
}

void TfPeloViewerMainFrm::FormDestroy()
{
    m_configSaved = saveConfig(fConfig);
}

namespace {
// Belongs to no window, because a signal can arrive while the constructor is still running and no
// pointer to the window has been handed out; showError() reads it.
bool endingWhileMade = false;
} // namespace

void TfPeloViewerMainFrm::endWhileMade()
{
    endingWhileMade = true;
}

// Returns whether the configuration was saved, which becomes the exit code. The flag is set first
// so that a failed save is written to stderr; close() delivers its event before it returns, also
// to a window never shown, so m_configSaved is already current on the last line.
bool TfPeloViewerMainFrm::endOnSignal()
{
    m_endingOnSignal = true;
    close();
    return m_configSaved;
}

void TfPeloViewerMainFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A show event also comes when a minimized window is restored, but the popup style is
    // installed once.
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TfPeloViewerMainFrm::closeEvent(QCloseEvent *event)
{
    FormDestroy();
    // The chart windows go with the main window; nothing asks about unsaved measurements.
    m_mdiArea->closeAllSubWindows();
    event->accept();
}

bool TfPeloViewerMainFrm::focusNextPrevChild(bool next)
{
    if (m_childFocus && m_childFocus->handBack())
        return true;
    return QMainWindow::focusNextPrevChild(next);
}

void TfPeloViewerMainFrm::loadConfig(const QString &path)
{
    QString error;
    lumo::loadConfig(path, {fRenderOption, fMru, acMenu, &fDialogFolders}, &error);
    // Holds the error text of the last load, empty after success; saveConfig() passes it on so
    // that the save knows the file could not be read.
    m_configUnread = error;
    if (!error.isEmpty())
        showError(error);
}

bool TfPeloViewerMainFrm::saveConfig(const QString &path)
{
    QString error;
    if (lumo::saveConfig(path, {fRenderOption, fMru, acMenu, &fDialogFolders}, &error, m_configUnread))
        return true;
    showError(error);
    return false;
}

void TfPeloViewerMainFrm::applyMode()
{
    stbMenu->setVisible(!fRenderOption.ribbonMode);
    rpRibbon->setVisible(fRenderOption.ribbonMode);
    if (m_commands)
        m_commands->applyModeToCharts();
}

void TfPeloViewerMainFrm::setFormDPI(int dpi)
{
    scaleFormToDPI(this, dpi);
}

void TfPeloViewerMainFrm::loadThemeImages()
{
    const lumo::NamedImageList lists[] = {{PngImageList1, lumo::smallIconNames()},
                                          {PngImageList2, lumo::largeIconNames()},
                                          {ilMarker, lumo::markerIconNames()}};
    lumo::loadThemeImages(m_paths.themeArchive, lists);
}

void TfPeloViewerMainFrm::showError(const QString &text)
{
    showError(lumo::ErrorMessage{text, {}});
}

void TfPeloViewerMainFrm::showError(const lumo::ErrorMessage &message)
{
    // An installed reporter takes every message and no box appears. While the program is ending
    // the text goes to stderr, since a box would wait for a user; a message with details prints as
    // two parts, the details starting on a new line.
    if (m_errorReporter) {
        m_errorReporter(message);
        return;
    }
    if (m_endingOnSignal || endingWhileMade) {
        const QString details =
            message.informative.isEmpty() ? QString() : QLatin1Char('\n') + message.informative;
        std::fprintf(stderr, "lumo-viewer: %s%s\n", qUtf8Printable(message.text), qUtf8Printable(details));
        return;
    }
    lumo::showErrorBox(this, windowTitle(), message);
}

// ---- documents ----

std::optional<QString> TfPeloViewerMainFrm::openFile(const QString &path)
{
    // An empty result means success and a text is the reason for a failure. A file that is already
    // open counts as success: it is neither loaded again nor moved up in the recent list.
    if (openedFileList().indexOf(path) >= 0)
        return std::nullopt;
    // A file that needs more memory than there is fails alone; the windows open so far stay.
    try {
        auto lv = std::make_unique<TLVFile>();
        // The loader takes the path as bytes in the file system's encoding, and its reason is read
        // back as local 8-bit text. On failure lv frees the measurement, and the path does not
        // enter the recent list.
        if (const std::optional<std::string> why =
                lumo::loadMeasurementFile(*lv, QFile::encodeName(path).toStdString()))
            return QString::fromLocal8Bit(*why);
        fMru.add(path);
        createChartWindow(std::move(lv));
    } catch (const std::bad_alloc &) {
        return tr("not enough memory to open the file");
    }
    return std::nullopt;
}

// Goes on after a failure, so one bad file does not keep the rest from opening, and gathers the
// reasons into a single report. dropped is the number of paths the queue did not take; it goes
// into the report together with the queue's limit.
bool TfPeloViewerMainFrm::openFiles(const QStringList &paths, int dropped)
{
    lumo::OpenOutcome outcome;
    outcome.dropped = dropped;
    outcome.droppedLimit = lumo::OpenQueue::maxQueuedPaths;
    for (const QString &path : paths) {
        if (const std::optional<QString> reason = openFile(path))
            outcome.failures.append({path, *reason});
    }
    if (const auto report = lumo::openReport(outcome))
        showError(*report);
    return !outcome.failed();
}

void TfPeloViewerMainFrm::openLater(const QStringList &paths)
{
    m_openQueue->add(paths);
}

void TfPeloViewerMainFrm::openChartWindow(std::unique_ptr<TLVFile> lv, const QString &title)
{
    TfPelochildFrm *frm = createChartWindow(std::move(lv));
    frm->setWindowTitle(title);
    // A new caption is no change of the children that the window list watches: its tab follows only here.
    syncWindowList(ntcWndListTab, true);
}

TfPelochildFrm *TfPeloViewerMainFrm::createChartWindow(std::unique_ptr<TLVFile> lv)
{
    // The chart window takes the measurement; its sub-window deletes it when closed.
    auto *frm = new TfPelochildFrm(nullptr, std::move(lv), &fRenderOption, this);
    // Taken before the chart joins the area, which may give it another size.
    const QSize client = frm->size();
    // Counted before this window is added, so the first one is placed with 0.
    const int open = int(m_mdiArea->subWindowList().size());
    QMdiSubWindow *sub = m_mdiArea->addSubWindow(frm);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The program's action table holds every window shortcut (the user may change them); the window's own
    // menu keeps none, or Ctrl+F4 would be claimed twice and do nothing.
    if (QMenu *own = sub->systemMenu()) {
        for (QAction *item : own->actions())
            item->setShortcuts({});
    }
    connect(frm, &TfPelochildFrm::onMarkerSel, this, &TfPeloViewerMainFrm::markerSelected);
    // Has to be shown before it is measured: the sub-window's size minus the chart's is the frame.
    // With a design width of 800, a sub-window of 516 and a chart of 500, the frame is 16 and the
    // new width 816.
    sub->show();
    // The window opens at its design client size plus the frame.
    sub->resize(client + (sub->size() - frm->size()));
    sub->move(lumo::newWindowPosition(m_mdiArea->viewport()->size(), sub->size(), open));
    m_mdiArea->setActiveSubWindow(sub);
    return frm;
}

void TfPeloViewerMainFrm::showChartWindow(QWidget *window)
{
    // A chart's parent is its sub-window, because addSubWindow() put it there; null or a widget
    // elsewhere ends the call without effect.
    auto *sub = qobject_cast<QMdiSubWindow *>(window ? window->parentWidget() : nullptr);
    if (!sub)
        return;
    if (sub->isMinimized())
        sub->showNormal();
    sub->show();
    m_mdiArea->setActiveSubWindow(sub);
}

QStringList TfPeloViewerMainFrm::openDialogFilter() const
{
    return lumo::qtNameFilters(tr("Sweep files|*.dat;*.s1p;*.s2p;*.ts|dat file|*.dat|Touchstone "
                                  "files|*.s1p;*.s2p;*.ts|All Files|*.*"));
}

void TfPeloViewerMainFrm::btnOpenClick()
{
    // A set m_runOpenDialog replaces the real dialog. No value means cancelled, and then neither
    // the remembered folder nor the ribbon page changes.
    const std::optional<QStringList> files =
        m_runOpenDialog ? m_runOpenDialog(openDialogFilter()) : runOpenDialog();
    if (!files)
        return;
    // The folder is remembered before opening, so it is kept even when the files fail to load.
    if (!files->isEmpty())
        fDialogFolders.open = lumo::DialogFolders::folderOf(files->constFirst());
    openFiles(*files);
    selectHomePage();
}

std::optional<QStringList> TfPeloViewerMainFrm::runOpenDialog()
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(openDialogFilter());
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    if (const QString folder = lumo::DialogFolders::startIn(fDialogFolders.open); !folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles();
}

void TfPeloViewerMainFrm::pmMRUPopup()
{
    pmMRU->clear();
    for (int i = 0; i < fMru.count(); ++i) {
        // The full path as it is: no "&" accelerators.
        QString caption = fMru.at(i);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = pmMRU->addAction(caption);
        item->setData(i);
        connect(item, &QAction::triggered, this, [this, i] { mruItemClick(i); });
    }
}

void TfPeloViewerMainFrm::mruItemClick(int tag)
{
    if (tag < 0 || tag >= fMru.count())
        return;
    // Has to be a copy: opening the file calls fMru.add(), which reorders the list that at()
    // refers into.
    const QString path = fMru.at(tag);
    // openFile() would pass over a file that is open without showing it, so its window is brought
    // forward here.
    if (TfPelochildFrm *frm = openedFileList().windowOf(path))
        showChartWindow(frm);
    else
        openFiles({path});
    selectHomePage();
}

void TfPeloViewerMainFrm::WMCopyData(const lumo::CopyDataMessage &message)
{
    // A message that yields no text is ignored; otherwise the paths go to the queue, whose
    // callback also brings the window forward.
    const std::optional<QString> text = lumo::copyDataText(message);
    if (text)
        openLater(lumo::splitCopyDataPaths(*text));
}

void TfPeloViewerMainFrm::activateFromAnotherStart()
{
    // A minimized window has to be restored before raising it is of use. Where the desktop does
    // not let the window take the focus, alert() can still mark it for the user.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    QApplication::alert(this);
}

void TfPeloViewerMainFrm::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfPeloViewerMainFrm::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    WMDropFiles(paths);
}

void TfPeloViewerMainFrm::WMDropFiles(const QStringList &paths)
{
    openFiles(lumo::measurementFilesOf(paths));
}

void TfPeloViewerMainFrm::WMUser()
{
    // Runs from the event queue, so a new chart may have become active since the request; the
    // marker table is emptied only when there is none.
    if (activeChartWindow() || !m_markerTable)
        return;
    m_markerTable->setCtrlFrm(nullptr);
    m_markerTable->showVals();
}

// ---- chart windows, window menu and arrangement ----

QList<QWidget *> TfPeloViewerMainFrm::chartWindows() const
{
    QList<QWidget *> windows;
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->widget())
            windows << sub->widget();
    }
    return windows;
}

QWidget *TfPeloViewerMainFrm::activeChartWindow() const
{
    QMdiSubWindow *sub = m_mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void TfPeloViewerMainFrm::subWindowActivated(QMdiSubWindow *window)
{
    syncWindowList(ntcWndListTab, false);
    // A null window can also mean that the area lost its active window while others remain, so the
    // list is checked too. The call is queued to run after the area has finished with this
    // activation change.
    if (!window && m_mdiArea->subWindowList().isEmpty())
        QMetaObject::invokeMethod(this, &TfPeloViewerMainFrm::WMUser, Qt::QueuedConnection);
}

void TfPeloViewerMainFrm::mnuWindowsPopupPopup()
{
    QList<lumo::WindowEntry> entries;
    QMdiSubWindow *active = m_mdiArea->activeSubWindow();
    TrNeoTabControlCollection *tabs = ntcWndListTab->Tabs();
    // Entries follow the tab strip, so their position is the tab index that windowItemClick()
    // uses. A tab's data may be the sub-window or the chart inside it, hence both comparisons.
    for (int i = 0; i < tabs->Count(); ++i) {
        QObject *data = tabs->Items(i)->Data();
        const bool isActive = active && (data == active || data == active->widget());
        entries.append({tabs->Items(i)->Caption(), isActive});
    }
    m_windowMenu->refill(entries, [this](int tag) { windowItemClick(tag); });
}

void TfPeloViewerMainFrm::windowItemClick(int tag)
{
    TrNeoTabControlItem *tab = ntcWndListTab->Tabs()->Items(tag);
    QObject *data = tab ? tab->Data() : nullptr;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(data))
        showChartWindow(sub->widget());
    else if (auto *widget = qobject_cast<QWidget *>(data))
        showChartWindow(widget);
}

// One number for each window command, shared by menu items, actions and ribbon tags: 0 cascades, 1
// and 2 tile, 3 closes the active window, 4 closes all. Other numbers do nothing.
void TfPeloViewerMainFrm::mnuCloseAll2Click(int tag)
{
    switch (tag) {
    case 0:
        lumo::cascadeWindows(m_mdiArea);
        break;
    case 1:
        lumo::tileWindows(m_mdiArea, lumo::TileMode::Horizontal);
        break;
    case 2:
        lumo::tileWindows(m_mdiArea, lumo::TileMode::Vertical);
        break;
    case 3:
        btnCloseClick();
        break;
    case 4: {
        // The list is a copy, so closing windows does not disturb the loop; it runs backwards,
        // newest window first.
        const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            (*it)->close();
        break;
    }
    default:
        break;
    }
}

void TfPeloViewerMainFrm::btnCloseClick()
{
    if (QMdiSubWindow *sub = m_mdiArea->activeSubWindow())
        sub->close();
}

// ---- ChartHost ----

void TfPeloViewerMainFrm::childAct(TfPelochildFrm *frm)
{
    // m_commands is made in the constructor before any chart window, so host calls need no check;
    // the destructor detaches the charts before they are deleted.
    m_commands->childAct(frm);
}

void TfPeloViewerMainFrm::childMarkersetChange(TfPelochildFrm *frm)
{
    m_commands->childMarkersetChange(frm);
}

void TfPeloViewerMainFrm::markerSettingCommand()
{
    if (QAction *action = acMenu->action(u"acMarkerSetting"))
        action->trigger();
}

QKeySequence TfPeloViewerMainFrm::copyShortcut() const
{
    // Read from the action on each call, so a shortcut the user changed is seen at once; a missing
    // action gives an empty sequence.
    QAction *action = acMenu->action(u"actCopy");
    return action ? action->shortcut() : QKeySequence();
}

QKeySequence TfPeloViewerMainFrm::markerSettingShortcut() const
{
    QAction *action = acMenu->action(u"acMarkerSetting");
    return action ? action->shortcut() : QKeySequence();
}

void TfPeloViewerMainFrm::markerSelected(QObject *w)
{
    m_commands->markerSelected(qobject_cast<TfPelochildFrm *>(w));
}
