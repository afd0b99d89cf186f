/*
 * Connects the ribbon, its menus and the main window's actions to the active chart, and keeps the
 * ribbon showing that chart's state. A control or action calls a handler, which looks up
 * activeChart, changes its settings or measurement and has it repainted. childAct and
 * childMarkersetChange carry values the other way, while bUpadteChild and inTypeSwitch keep this
 * from being taken for user input. Saving goes through runSaveDialog and saveChartAs; the report
 * takes in all chart windows.
 */
#include "shell/MainCommands.h"

#include "chart/ChartHost.h"
#include "chart/LimitEdit.h"
#include "chart/MarkerCaption.h"
#include "chart/MarkerTableEdits.h"
#include "chart/TfPelochildFrm.h"
#include "controls/TabWindowList.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonPage.h"
#include "measurement/LimitVerdict.h"
#include "measurement/TLVFile.h"
#include "measurement/TouchstoneReader.h"
#include "platform/FileFilter.h"
#include "shell/ActionTable.h"
#include "shell/ChartReport.h"
#include "shell/TfPeloViewerMainFrm.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPalette>
#include <QScreen>

#include <algorithm>

namespace lumo {
namespace {

// Sets a flag for the life of the object.
class FlagScope {
public:
    explicit FlagScope(bool &flag) : m_flag(flag) { m_flag = true; }
    // Clears the flag instead of restoring its earlier value, so scopes on one flag must not be
    // nested: the inner one would end the outer one's cover.
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
};

// Labels and patterns alternate between the bars; qtNameFilters turns this form into Qt's. The
// macro only marks the text for translation, and btnSaveClick passes it through tr.
const char *const kAllSaveFilter = QT_TRANSLATE_NOOP(
    "lumo::MainCommands",
    "Data Files|*.dat|JPG Files|*.jpg|PNG Files|*.png|SVG Files|*.svg|PDF Files|*.pdf|CSV Files|*.csv|All "
    "Files|*.dat;*.csv;*.jpg;*.png;*.svg;*.pdf");

// Replaces the last extension: "/d/a.b.s2p" with ".dat" becomes "/d/a.b.dat".
QString withSuffix(const QString &fileName, const QString &suffix)
{
    const QFileInfo info(fileName);
    // A name such as ".s2p" has an empty base name, so the whole name is kept and the suffix
    // added.
    const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    // QFileInfo gives "." as the path of a bare name; the test keeps "a.s2p" from turning into
    // "./a.dat".
    return info.path() == QLatin1String(".") && !fileName.startsWith(QLatin1String("."))
               ? base + suffix
               : info.path() + QLatin1Char('/') + base + suffix;
}

// The name a chart's measurement is proposed to be saved under: its own; for a sweep read from a Touchstone
// file the same name with ".dat"; for a computed sweep that no file holds yet its window's title.
QString datNameOf(const TfPelochildFrm &chart)
{
    const std::string &path = chart.lvFile->fileName;
    const QString fileName = QString::fromStdString(path);
    if (fileName.isEmpty())
        return chart.windowTitle() + QStringLiteral(".dat");
    return isTouchstoneName(path) ? withSuffix(fileName, QStringLiteral(".dat")) : fileName;
}

} // namespace

// Puts the marker window against the right edge of the main frame. When less than 100 pixels of
// screen remain there, it moves back by its own width and covers part of the frame: on a 1920 wide
// screen, a frame ending at 1900 and a 300 wide window give 1600.
QPoint markerWindowPosition(const QRect &mainFrame, int markerWindowWidth, int screenWidth)
{
    int left = mainFrame.left() + mainFrame.width();
    if (left > screenWidth - 100)
        left -= markerWindowWidth;
    return {left, mainFrame.top()};
}

// Does the same on a screen that need not begin at 0, then fits the result into the available
// area. With a screen from 1920 and a frame from 2020, 800 wide, the shifted frame starts at 100,
// the window at 900, and adding 1920 back gives 2820.
QPoint markerWindowPosition(const QRect &mainFrame, QSize markerWindowSize, const QRect &screen,
                            const QRect &available)
{
    const QRect shifted = mainFrame.translated(-screen.left(), 0);
    QPoint p = markerWindowPosition(shifted, markerWindowSize.width(), screen.width());
    p.rx() += screen.left();
    auto keepIn = [](int pos, int size, int areaStart, int areaSize) {
        // The outer max wins for a window larger than the area, so its left and top edges stay in
        // view.
        return std::max(std::min(pos, areaStart + areaSize - size), areaStart);
    };
    return {keepIn(p.x(), markerWindowSize.width(), available.left(), available.width()),
            keepIn(p.y(), markerWindowSize.height(), available.top(), available.height())};
}

// The menus have to exist before connectRibbon, which attaches them to buttons and connects their
// items. The last call sets the window actions for the state at start, before a window is
// activated.
MainCommands::MainCommands(TfPeloViewerMainFrm *main) : QObject(main), m_main(main)
{
    m_ribbon = main->ribbonControls();
    m_saveMenu = createSaveMenu(main);
    m_markerMenu = createMarkerMenu(main, *main->actions());
    connectRibbon();
    connectActions();
    connect(main->mdiArea(), &QMdiArea::subWindowActivated, this, [this] { updateWindowActions(); });
    updateWindowActions();
}

MainCommands::~MainCommands() = default;

QAction *MainCommands::action(QStringView name) const
{
    return m_main->actions()->action(name);
}

TfPelochildFrm *MainCommands::activeChart() const
{
    // currentSubWindow, unlike activeSubWindow, still gives the window while another application
    // has the focus. The result is null without a window or with one that holds no chart, so
    // callers test it.
    QMdiSubWindow *sub = m_main->mdiArea()->currentSubWindow();
    return sub ? qobject_cast<TfPelochildFrm *>(sub->widget()) : nullptr;
}

// ---- wiring ----------------------------------------------------------------------------------------------

void MainCommands::connectRibbon()
{
    const MainRibbon &r = m_ribbon;
    auto onClick = [this](TrRibbonControl *control, auto handler) {
        connect(control, &TrRibbonControl::clicked, this, handler);
    };
    r.rcSave->setPopupMenu(m_saveMenu.pmSave);
    // The sender tells mnuSavecsvfileClick what to do: the button saves the measurement itself,
    // while each menu item stands for a kind of file.
    onClick(r.rcSave, [this] { mnuSavecsvfileClick(m_ribbon.rcSave); });
    onClick(r.rcPrint, [this] { rcPrintClick(); });
    onClick(r.rcReport, [this] { rcReportClick(); });
    onClick(r.rcAutoscale, [this](TrRibbonControl *s) { rcAutoscaleClick(s); });
    onClick(r.rcTitle, [this](TrRibbonControl *s) { rcTitleClick(s); });
    onClick(r.rcCompare, [this] { rcCompareClick(); });
    onClick(r.rcDifference, [this](TrRibbonControl *s) { rcDifferenceClick(s); });
    onClick(r.rcDistanceToFault, [this] {
        if (TfPelochildFrm *chart = activeChart())
            chart->distanceToFaultClick();
    });
    // Toggles and number edits share one handler because it reads these controls together at each
    // change.
    for (TrRibbonControl *c : {r.rcLimit, r.rcInformation, r.rcMarkerTable, r.rcVSWR, r.rcRL})
        onClick(c, [this](TrRibbonControl *s) { rcLimitClick(s); });
    // textChanged also fires when code sets a new text, which is why childAct and rcLimitClick
    // raise flags around their setValue calls.
    for (TrFloatSpinEdit *se : {r.seRefLevel, r.seScale, r.seStartPos, r.seLimit})
        connect(se, &QLineEdit::textChanged, this, [this, se] { rcLimitClick(se); });
    for (TrRibbonControl *c : r.rcM) {
        c->setPopupMenu(m_markerMenu.pmMarker);
        onClick(c, [this](TrRibbonControl *s) { rcM1Click(s); });
        connect(c, &TrRibbonControl::onBeforePopup, this, &MainCommands::rcM1BeforePopup);
    }
    onClick(r.rcMPeak, [this] { rcMPeakClick(); });
    onClick(r.rcMPeakPrev, [this] { rcMPeakPrevClick(); });
    onClick(r.rcMPeakNext, [this] { rcMPeakNextClick(); });
    onClick(r.rcMPeakClear, [this] { rcMPeakClearClick(); });
    onClick(r.rcMSetting, [this] { rcMSettingClick(); });
    onClick(r.rcColorSetting, [this] {
        if (QAction *a = action(u"actColor"))
            a->trigger();
    });

    for (QAction *item : {m_saveMenu.mnuSavefile, m_saveMenu.mnuSaveimagefile, m_saveMenu.mnuSavecsvfile})
        connect(item, &QAction::triggered, this, [this, item] { mnuSavecsvfileClick(item); });
}

void MainCommands::connectActions()
{
    // Maps action names to handlers that need no sender. The two null entries are connected below,
    // since their handlers take the action as sender.
    const struct {
        const char16_t *name;
        void (MainCommands::*run)();
    } plain[] = {
        {u"acMnutFile", &MainCommands::acMnutFileExecute},
        {u"acMnutHome", &MainCommands::acMnutHomeExecute},
        {u"actMnuMarker", &MainCommands::actMnuMarkerExecute},
        {u"actMnuSetting", &MainCommands::actMnuSettingExecute},
        {u"actSave", &MainCommands::actSaveExecute},
        {u"actCopy", &MainCommands::actCopyExecute},
        {u"actPrint", &MainCommands::actPrintExecute},
        {u"actReport", &MainCommands::rcReportClick},
        {u"acPeak", &MainCommands::rcMPeakClick},
        {u"acMarkerPrev", &MainCommands::actPeakPrevExecute},
        {u"acMarkerNext", &MainCommands::actPeakNextExecute},
        {u"acMarkerSetting", &MainCommands::acMarkerSettingExecute},
        {u"acMarkerClear", &MainCommands::rcMPeakClearClick},
        {u"acHomeAutoScale", nullptr},
        {u"acHomeTitle", nullptr},
    };
    for (const auto &entry : plain) {
        QAction *a = action(entry.name);
        if (!a)
            continue;
        if (entry.run)
            connect(a, &QAction::triggered, this, entry.run);
    }
    if (QAction *a = action(u"acHomeAutoScale"))
        connect(a, &QAction::triggered, this, [this, a] { rcAutoscaleClick(a); });
    if (QAction *a = action(u"acHomeTitle"))
        connect(a, &QAction::triggered, this, [this, a] { rcTitleClick(a); });
    // Sorts the other actions by name. Home actions besides the two above share a handler that
    // goes by their data number. "acMarker3" counts as a marker choice only if its data is 3 too;
    // "acMarkerPrev" yields 0 from mid(8) and is passed over. The normal, delta and off actions
    // set the current marker's kind.
    for (QAction *a : m_main->actions()->actions()) {
        const QString name = a->objectName();
        if (name.startsWith(QLatin1String("acHome")) && name != QLatin1String("acHomeAutoScale") &&
            name != QLatin1String("acHomeTitle"))
            connect(a, &QAction::triggered, this, [this, a] { acHomeRefLevelExecute(a); });
        else if (name.startsWith(QLatin1String("acMarker")) && a->data().toInt() >= 1 &&
                 name.mid(8).toInt() == a->data().toInt())
            connect(a, &QAction::triggered, this, [this, a] { acMarker1Execute(a); });
        else if (name == QLatin1String("acMarkerNormal") || name == QLatin1String("acMarkerDelta") ||
                 name == QLatin1String("acMarkerOff") || name.startsWith(QLatin1String("acMarkerDelta")))
            connect(a, &QAction::triggered, this, [this, a] { acMarkerNormalExecute(a); });
    }
}

void MainCommands::selectTab(int index)
{
    m_ribbon.rpRibbon->setTabIndex(index);
}

// ---- synchronisation -------------------------------------------------------------------------------------

void MainCommands::childAct(TfPelochildFrm *obj)
{
    // Filling the controls makes them signal; with the flag up, rcLimitClick ignores this and does
    // not write a half-filled ribbon into the chart.
    FlagScope updating(bUpadteChild);
    TfPelochildFrm *w = obj ? obj : activeChart();
    if (!w)
        return;
    const MainRibbon &r = m_ribbon;
    const TRenderSetting &rs = w->renderSetting;
    if (rs.drawType == lvrtRL)
        r.rcRL->setChecked(true);
    else if (rs.drawType == lvrtVSWR)
        r.rcVSWR->setChecked(true);
    // With another draw type the scale edits go on showing their earlier values.
    if (rs.drawType == lvrtRL || rs.drawType == lvrtVSWR) {
        const TRenderScale &scale = rs.scale[std::size_t(rs.drawType)];
        r.seScale->setValue(scale.perDiv);
        r.seRefLevel->setValue(scale.refLevel);
        r.seStartPos->setValue(scale.startDistance);
    }
    r.rcLimit->setChecked(rs.limitDraw);
    r.rcMarkerTable->setChecked(rs.markerTableDraw);
    r.rcInformation->setChecked(rs.legendDraw);
    showLimit(*r.seLimit, w->lvFile->dataTrail.limit);
    // Without a comparison the control is both disabled and unchecked, so no state of another
    // chart stays visible.
    r.rcDifference->setEnabled(w->comparison() != nullptr);
    r.rcDifference->setChecked(w->comparison() && w->comparison()->difference);
    r.rcDistanceToFault->setEnabled(w->hasDistanceToFault());
    childMarkersetChange(w);
}

// Brings the marker buttons, the start position controls, the marker table and the peak buttons in
// line with the chart. To be called after a change of its markers or of markerCur.
void MainCommands::childMarkersetChange(TfPelochildFrm *frm)
{
    if (!frm)
        return;
    for (int n = 1; n <= 15; ++n)
        updateMarkerButton(m_ribbon.rcM[std::size_t(n - 1)], n, frm);
    const bool distanceSweep = frm->lvFile->dataHeader.dtfType == 0;
    m_ribbon.rcStartPos->setEnabled(distanceSweep);
    m_ribbon.seStartPos->setEnabled(distanceSweep);
    // The table is tied to the active chart, which may differ from frm. A hidden table is left
    // alone, as rcMSettingClick fills it on showing it.
    if (MarkerTableLink *table = m_main->markerTable(); table && table->isShown()) {
        table->setCtrlFrm(activeChart());
        table->showVals();
    }
    updatePeakControls(frm);
}

// The caption follows the marker's type even while the marker is off, but the picture for an off
// marker takes precedence. rcM1Click and rcM1BeforePopup later read the tag set here as the marker
// number.
void MainCommands::updateMarkerButton(TrRibbonControl *control, int n, TfPelochildFrm *frm)
{
    const TLVDataMarker2 &m = frm->lvFile->markers[n];
    control->setCaption(m.data.markerType == 0 ? lumo::normalMarkerCaption(n) : lumo::deltaMarkerCaption(n));
    if (!m.use)
        control->setImageIndex(offMarkerImage(n));
    else if (m.data.markerType != 0)
        control->setImageIndex(deltaMarkerImage(n));
    else
        control->setImageIndex(normalMarkerImage(n));
    control->setChecked(n == frm->markerCur);
    control->setFontColor(QApplication::palette().color(QPalette::WindowText));
    control->setTag(n);
}

// Enables the peak buttons unless the current marker is switched off. If markerCur is 3 and marker
// 3 is not in use, c becomes -1 and they are disabled; a value that is no marker number is taken
// as it is, so 0 enables them. Without an active chart they are disabled.
void MainCommands::updatePeakControls(TfPelochildFrm *form)
{
    if (!form)
        form = activeChart();
    int c = -1;
    if (form && activeChart()) {
        const int cur = form->markerCur;
        const bool offMarker = TLVDataMarker2Array::isMarkerNumber(cur) && !form->lvFile->markers[cur].use;
        c = offMarker ? -1 : cur;
    }
    for (TrRibbonControl *b : {m_ribbon.rcMPeak, m_ribbon.rcMPeakPrev, m_ribbon.rcMPeakNext})
        b->setEnabled(c >= 0);
}

void MainCommands::markerSelected(TfPelochildFrm *w)
{
    // The test guards the index into the button array.
    if (w && TLVDataMarker2Array::isMarkerNumber(w->markerCur))
        m_ribbon.rcM[std::size_t(w->markerCur - 1)]->setChecked(true);
}

void MainCommands::applyModeToCharts()
{
    for (QWidget *window : m_main->chartWindows()) {
        if (auto *chart = qobject_cast<TfPelochildFrm *>(window))
            chart->setMode();
    }
}

void MainCommands::updateWindowActions()
{
    // Counts sub-windows of any kind, so the report can be enabled with no chart open;
    // rcReportClick then returns without a dialog.
    const bool any = !m_main->mdiArea()->subWindowList().isEmpty();
    for (const char16_t *name : {u"WindowClose1", u"WindowCascade1", u"WindowTileHorizontal1",
                                 u"WindowTileVertical1", u"actReport"}) {
        if (QAction *a = action(name))
            a->setEnabled(any);
    }
    m_ribbon.rcReport->setEnabled(any);
}

// ---- ribbon tabs and Home controls -----------------------------------------------------------------------

void MainCommands::acMnutFileExecute()
{
    selectTab(0);
}

void MainCommands::acMnutHomeExecute()
{
    selectTab(1);
}

void MainCommands::actMnuMarkerExecute()
{
    selectTab(2);
}

void MainCommands::actMnuSettingExecute()
{
    selectTab(3);
}

// Runs a Home shortcut by the number in the action's data. Edits get the focus; toggles and draw
// types are switched here and then handed to rcLimitClick, which reads the controls' state, so the
// switch has to come first.
void MainCommands::acHomeRefLevelExecute(QAction *Sender)
{
    if (!Sender)
        return;
    const MainRibbon &r = m_ribbon;
    auto focusEdit = [this](TrFloatSpinEdit *edit) {
        selectTab(1);
        // A disabled edit cannot take the focus; the shortcut then only brings the tab forward.
        if (edit->isEnabled())
            edit->setFocus(Qt::ShortcutFocusReason);
    };
    switch (Sender->data().toInt()) {
    case 0:
        focusEdit(r.seRefLevel);
        break;
    case 1:
        focusEdit(r.seScale);
        break;
    case 2:
        focusEdit(r.seStartPos);
        break;
    case 4:
        focusEdit(r.seLimit);
        break;
    case 3:
        r.rcLimit->setChecked(!r.rcLimit->Checked());
        rcLimitClick(r.rcLimit);
        break;
    case 5:
        r.rcInformation->setChecked(!r.rcInformation->Checked());
        rcLimitClick(r.rcLimit);
        break;
    case 6:
        r.rcMarkerTable->setChecked(!r.rcMarkerTable->Checked());
        rcLimitClick(r.rcMarkerTable);
        break;
    case 7:
        r.rcVSWR->setChecked(true);
        rcLimitClick(r.rcVSWR);
        break;
    case 8:
        r.rcRL->setChecked(true);
        rcLimitClick(r.rcRL);
        break;
    default:
        break;
    }
}

// Copies the ribbon into the active chart. The draw type is settled first because it picks the
// scale record that the edits are then filled from or stored in; the sender decides the direction.
// The display switches and the limit follow, then the chart repaints.
void MainCommands::rcLimitClick(QObject *Sender)
{
    TfPelochildFrm *chart = activeChart();
    // Both flags mean that code is filling the controls, so their values are not the user's input.
    if (!chart || bUpadteChild || inTypeSwitch)
        return;
    const MainRibbon &r = m_ribbon;
    TLVFile &lv = *chart->lvFile;
    TRenderSetting &rs = chart->renderSetting;
    if (r.rcVSWR->Checked()) {
        rs.drawType = lvrtVSWR;
        lv.header.modeType = lumo::modeTypeShowing(lv, lumo::JudgedTrace::Vswr);
    } else if (r.rcRL->Checked()) {
        rs.drawType = lvrtRL;
        lv.header.modeType = lumo::modeTypeShowing(lv, lumo::JudgedTrace::ReturnLoss);
    }
    TRenderScale &scale = rs.scale[std::size_t(rs.drawType)];
    // After a change of type the edits still hold the other type's numbers. Storing them would
    // overwrite this type's scale, so its stored values are loaded into the edits instead, and
    // inTypeSwitch stops textChanged from entering this handler again.
    if (Sender == r.rcVSWR || Sender == r.rcRL) {
        FlagScope switching(inTypeSwitch);
        r.seScale->setValue(scale.perDiv);
        r.seRefLevel->setValue(scale.refLevel);
    } else {
        // A scale of 0 can show up while a number is being typed. Returning here leaves the stored
        // scale, switches and limit untouched until a later change.
        if (r.seScale->Value() == 0)
            return;
        scale.perDiv = r.seScale->Value();
        scale.refLevel = r.seRefLevel->Value();
        scale.startDistance = r.seStartPos->Value();
    }
    rs.limitDraw = r.rcLimit->Checked();
    rs.markerTableDraw = r.rcMarkerTable->Checked();
    rs.legendDraw = r.rcInformation->Checked();
    lv.dataTrail.limit = editedLimit(lv.dataTrail.limit, *r.seLimit);
    chart->update();
}

void MainCommands::rcAutoscaleClick(QObject *Sender)
{
    TfPelochildFrm *chart = activeChart();
    if (!chart)
        return;
    chart->btnScaleAutoClick(Sender);
    // Autoscaling works on the chart, not on the ribbon, so the chart's values are read back into
    // the edits.
    childAct(nullptr);
}

void MainCommands::rcTitleClick(QObject *Sender)
{
    if (TfPelochildFrm *chart = activeChart())
        chart->btnTitleClick(Sender);
}

void MainCommands::rcCompareClick()
{
    if (TfPelochildFrm *chart = activeChart()) {
        chart->compareWithClick();
        childAct(chart);
    }
}

void MainCommands::rcDifferenceClick(TrRibbonControl *Sender)
{
    if (bUpadteChild)
        return;
    TfPelochildFrm *chart = activeChart();
    // When setDifference reports false, the button goes back to unchecked so that it does not show
    // a difference the chart has not taken on.
    if (chart && !chart->setDifference(Sender->Checked()))
        Sender->setChecked(false);
}

// ---- markers ---------------------------------------------------------------------------------------------

void MainCommands::acMarker1Execute(QAction *Sender)
{
    TfPelochildFrm *chart = activeChart();
    if (!chart || !Sender)
        return;
    chart->markerCur = Sender->data().toInt();
    updatePeakControls(nullptr);
    // The choice came from an action and not from a marker button, so the check mark has to be
    // moved to the right button.
    childMarkersetChange(chart);
    chart->update();
}

void MainCommands::rcM1Click(TrRibbonControl *Sender)
{
    TfPelochildFrm *chart = activeChart();
    if (!chart || !Sender)
        return;
    chart->markerCur = Sender->Tag();
    updatePeakControls(nullptr);
    chart->update();
}

void MainCommands::rcM1BeforePopup(TrRibbonControl *Sender)
{
    TfPelochildFrm *chart = activeChart();
    if (!chart || !Sender)
        return;
    const int n = Sender->Tag();
    if (!TLVDataMarker2Array::isMarkerNumber(n))
        return;
    m_markerMenu.pmMarker->setProperty("Tag", n);
    // acMarkerNormalExecute works on markerCur, so opening the menu makes this button's marker the
    // current one.
    chart->markerCur = n;
    const TLVDataMarker2Array &markers = chart->lvFile->markers;
    for (int i = 1; i <= 15; ++i) {
        QAction *item = m_markerMenu.deltaItems[std::size_t(i - 1)];
        item->setData(i);
        // Only markers in use show up as items; the check mark below shows the present reference
        // of marker n.
        item->setVisible(markers[i].use);
        if (markers[i].data.markerType == 0)
            item->setText(lumo::normalMarkerCaption(i));
        else if (markers[i].data.markerType == 1)
            item->setText(lumo::deltaMarkerCaption(i));
        item->setChecked(i == markers[n].data.reference);
    }
}

void MainCommands::acMarkerNormalExecute(QObject *Sender)
{
    TfPelochildFrm *chart = activeChart();
    if (!chart || chart->markerCur < 1 || chart->markerCur > 15)
        return;
    const int cur = chart->markerCur;
    if (auto *a = qobject_cast<QAction *>(Sender)) {
        TLVDataMarker2 &m = chart->lvFile->markers[cur];
        const int tag = a->data().toInt();
        // The data number says what to do: 0 makes a normal marker, 1 a delta marker that keeps
        // its reference, 2 switches the marker off but keeps its type. A number from -1 to -15
        // makes a delta marker and names the reference as well, so -5 stores reference 5.
        if (tag == 0) {
            m.use = true;
            m.data.markerType = 0;
        } else if (tag == 1) {
            m.use = true;
            m.data.markerType = 1;
        } else if (tag == 2) {
            m.use = false;
        } else if (tag <= -1 && tag >= -15) {
            m.use = true;
            m.data.markerType = 1;
            m.data.reference = static_cast<std::uint16_t>(-tag);
        }
    }
    giveFirstPosition(chart->lvFile->markers[cur], chart->sweepGeometry());
    updatePeakControls(nullptr);
    childMarkersetChange(chart);
    chart->update();
}

void MainCommands::rcMPeakClearClick()
{
    TfPelochildFrm *chart = activeChart();
    if (!chart)
        return;
    // Only the use flags are cleared; each marker's type and reference stay stored.
    for (TLVDataMarker2 &m : chart->lvFile->markers)
        m.use = false;
    childMarkersetChange(chart);
    chart->update();
}

void MainCommands::rcMPeakClick()
{
    if (TfPelochildFrm *chart = activeChart())
        chart->btnPeakClick(nullptr);
}

void MainCommands::rcMPeakPrevClick()
{
    if (TfPelochildFrm *chart = activeChart())
        chart->btnPeakPrevClick(nullptr);
}

void MainCommands::rcMPeakNextClick()
{
    if (TfPelochildFrm *chart = activeChart())
        chart->btnPeakNextClick(nullptr);
}

void MainCommands::actPeakPrevExecute()
{
    rcMPeakPrevClick();
}

void MainCommands::actPeakNextExecute()
{
    rcMPeakNextClick();
}

void MainCommands::rcMSettingClick()
{
    TfPelochildFrm *chart = activeChart();
    MarkerTableLink *table = m_main->markerTable();
    if (!chart || !table)
        return;
    // The table is known here through the MarkerTableLink interface; the cast across to QWidget
    // gives something to move and show.
    auto *window = dynamic_cast<QWidget *>(table);
    // A table that is already visible keeps its place and is only filled again.
    if (window && !window->isVisible()) {
        const QScreen *screen = m_main->screen();
        const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
        const QRect available = screen ? screen->availableGeometry() : whole;
        // Before its first showing the window's frame is not known yet: its decoration is taken to be the
        // main window's.
        QSize frame = window->frameGeometry().size();
        // A frame equal to the bare size means that no decoration is known. A main window of 1000
        // by 800 in a frame of 1016 by 839 then adds 16 by 39.
        if (frame == window->size())
            frame += m_main->frameGeometry().size() - m_main->size();
        window->move(markerWindowPosition(m_main->frameGeometry(), frame, whole, available));
    }
    if (window)
        window->show();
    table->setCtrlFrm(chart);
    table->showVals();
}

void MainCommands::acMarkerSettingExecute()
{
    rcMSettingClick();
}

// ---- files, print, copy ----------------------------------------------------------------------------------

std::optional<QString> MainCommands::runSaveDialog(SaveRequest request)
{
    lumo::DialogFolders &folders = m_main->dialogFolders();
    // A name with a path brings its own folder; a bare name such as "report.pdf" starts in the
    // remembered save folder.
    if (!request.fileName.contains(QLatin1Char('/')))
        request.folder = lumo::DialogFolders::startIn(folders.save);
    // A function set in m_runSaveDialog takes the place of the real dialog and, like it, returns
    // nothing when no file is chosen.
    std::optional<QString> chosen = m_runSaveDialog ? m_runSaveDialog(request) : runFileDialog(request);
    // The folder is remembered on the choice, before anything is written, so it holds even if the
    // save then fails.
    if (chosen)
        folders.save = lumo::DialogFolders::folderOf(*chosen);
    return chosen;
}

std::optional<QString> MainCommands::runFileDialog(const SaveRequest &request)
{
    // Built at first use and kept for later calls, with m_main as its owner. What depends on the
    // request is therefore set again below each time.
    if (!SaveDialog1) {
        SaveDialog1 = new QFileDialog(m_main);
        SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
        SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
        SaveDialog1->setFileMode(QFileDialog::AnyFile);
        SaveDialog1->setSizeGripEnabled(true);
    }
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite, false);
    SaveDialog1->setNameFilters(qtNameFilters(request.filter));
    SaveDialog1->setDefaultSuffix(request.defaultSuffix);
    const QFileInfo proposed(request.fileName);
    // With neither a path nor a folder the dialog stays in the folder it had.
    if (request.fileName.contains(QLatin1Char('/')))
        SaveDialog1->setDirectory(proposed.absolutePath());
    else if (!request.folder.isEmpty())
        SaveDialog1->setDirectory(request.folder);
    SaveDialog1->selectFile(proposed.fileName());
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return std::nullopt;
    return SaveDialog1->selectedFiles().constFirst();
}

void MainCommands::saveChartAs(TfPelochildFrm *chart, const QString &fn)
{
    // A failed save has said so; the window keeps the name of the file it still shows.
    if (!chart->saveToFile(fn))
        return;
    // Only a ".dat" file becomes the one the window is named after; an exported picture or table
    // leaves the caption as it was.
    if (QFileInfo(fn).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0)
        chart->setWindowTitle(QFileInfo(fn).fileName());
    // A new caption is no change of the children that the window list watches: its tab follows only here.
    syncWindowList(m_main->windowTabs(), true);
}

void MainCommands::btnSaveClick()
{
    TfPelochildFrm *chart = activeChart();
    if (!chart)
        return;
    const std::optional<QString> fn =
        runSaveDialog({datNameOf(*chart), tr(kAllSaveFilter), QStringLiteral("dat"), QString()});
    if (fn)
        saveChartAs(chart, *fn);
}

void MainCommands::actSaveExecute()
{
    btnSaveClick();
}

void MainCommands::mnuSavecsvfileClick(QObject *Sender)
{
    TfPelochildFrm *chart = activeChart();
    if (!chart)
        return;
    const QString fileName = QString::fromStdString(chart->lvFile->fileName);
    if (Sender == m_ribbon.rcSave) {
        // The ribbon's own "Save" writes the measurement back in place; a window showing another kind of
        // file asks for a ".dat" name instead, so that file is never overwritten with measurement bytes.
        if (fileName.isEmpty() || isTouchstoneName(chart->lvFile->fileName)) {
            if (const std::optional<QString> fn =
                    runSaveDialog({datNameOf(*chart), tr("Data Files|*.dat"), QStringLiteral("dat"), {}}))
                saveChartAs(chart, *fn);
            return;
        }
        saveChartAs(chart, fileName);
        return;
    }
    SaveRequest request;
    if (Sender == m_saveMenu.mnuSavefile) {
        request = {datNameOf(*chart), tr("Data Files|*.dat"), QString(), QString()};
    } else if (Sender == m_saveMenu.mnuSaveimagefile) {
        // Goes through datNameOf first, so "/d/a.s2p" becomes "/d/a.dat" and then "/d/a.png".
        request = {withSuffix(datNameOf(*chart), QStringLiteral(".png")),
                   tr("PNG Files|*.png|JPG Files|*.jpg|SVG Files|*.svg|PDF Files|*.pdf|All "
                      "Files|*.jpg;*.png;*.svg;*.pdf"),
                   QString(), QString()};
    } else if (Sender == m_saveMenu.mnuSavecsvfile) {
        request = {withSuffix(datNameOf(*chart), QStringLiteral(".csv")), tr("CSV Files|*.csv"), QString(),
                   QString()};
    } else {
        return;
    }
    // The dialog opens in its own current folder with the name alone.
    request.fileName = QFileInfo(request.fileName).fileName();
    // With its path cut off the name counts as bare, so runSaveDialog starts in the remembered
    // folder, whereas btnSaveClick passes the path along.
    if (const std::optional<QString> fn = runSaveDialog(request))
        saveChartAs(chart, *fn);
}

void MainCommands::actPrintExecute()
{
    if (TfPelochildFrm *chart = activeChart())
        chart->PrintImage();
}

void MainCommands::rcPrintClick()
{
    actPrintExecute();
}

void MainCommands::rcReportClick()
{
    // The entries are copied before the file dialog opens, so the report shows the charts as they
    // were at the click.
    std::vector<ReportEntry> entries = chartReportEntries(m_main->chartWindows());
    if (entries.empty())
        return;
    const std::optional<QString> path = runSaveDialog(
        {QStringLiteral("report.pdf"), tr("PDF Files|*.pdf"), QStringLiteral("pdf"), QString()});
    if (!path)
        return;
    ReportOptions options;
    options.render = m_main->renderOption();
    options.pageSize = localPageSize();
    const ReportOutcome outcome = writeReportWithProgress(m_main, *path, entries, options);
    // Cancelling is the user's own choice and gets no message; another failure names the file and
    // the reason.
    if (!outcome.ok && !outcome.cancelled)
        m_main->showError(
            ErrorMessage{tr("The report could not be written."), fileAndReason(*path, outcome.error)});
}

void MainCommands::actCopyExecute()
{
    if (TfPelochildFrm *chart = activeChart())
        chart->mnuCopyClick(nullptr);
}

void MainCommands::actOpenExecute()
{
    m_main->btnOpenClick();
}

void MainCommands::rcCloseClick()
{
    m_main->btnCloseClick();
}

void MainCommands::mnuModeChangeClick()
{
    // The flip changes the main window's own options through the reference, so it has to come
    // before applyMode.
    m_main->renderOption().ribbonMode = !m_main->renderOption().ribbonMode;
    m_main->applyMode();
}

} // namespace lumo
