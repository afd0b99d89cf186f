// The chart window's side toolbar: its 28 items, the marker pages and the two states of the marker part
// (the marker list, or the commands of one marker).
#include "chart/TfPelochildFrm.h"

#include "chart/ChartAccess.h"
#include "chart/ChartHost.h"
#include "chart/MarkerCaption.h"

#include "controls/TSideToolbar.h"
#include "measurement/LimitVerdict.h"

#include <QSignalBlocker>

namespace {

constexpr int kCollapsedWidth = 48;
constexpr int kExpandedWidth = 113;
const QChar kMarkerSymbol(0xE18A);

// One row of the table that buildToolbar turns into an item. A null caption means the item is
// named as a marker from its position in the table.
struct ToolbarEntry {
    const char *caption;
    char16_t symbol; // 0: none
    int tag;
    TSideToolbarItemStyle style;
    int group;
    bool seperate;
    bool visible;
    bool down;
};

// Any markerType other than 0 gets the delta caption.
QString markerName(const TLVDataMarker2 &m, int n)
{
    return m.data.markerType != 0 ? lumo::deltaMarkerCaption(n) : lumo::normalMarkerCaption(n);
}

} // namespace

// Creates the toolbar collapsed, fills it from a table and connects each item by its index. The
// order of the table is therefore part of the contract with the ti constants: a row inserted or
// moved without changing them would connect the wrong handler and make updateMarkerMenu show and
// hide the wrong items.
void TfPelochildFrm::buildToolbar()
{
    stbMenu = new TSideToolbar(this);
    TSideToolbarDrawingInfo *di = stbMenu->DrawingInfo();
    di->setPosition(stbpRight);
    di->setDrawCaption(true);
    di->setDrawSymbol(true);
    di->setDrawOpposite(true);
    di->setDrawIndicatorUnder(true);
    di->setDrawIndicatorFullsize(false);
    di->setColorHot(QColor(0xF5, 0xF5, 0xF5));
    di->setColorDown(Qt::white);
    stbMenu->setColor(QColor(0xE8, 0xE8, 0xE8));
    stbMenu->setExpandable(true);
    stbMenu->setExpandSize(kExpandedWidth);
    stbMenu->setExpanded(false);
    stbMenu->resize(kCollapsedWidth, height());

    // The two radio items share group 1 and carry the tags that btnChartTypeClick reads: 0 for
    // VSWR, 1 for RL.
    std::vector<ToolbarEntry> entries = {
        {QT_TRANSLATE_NOOP("TfPelochildFrm", "VSWR"), 0, 0, stbisRadio, 1, false, true, true},
        {QT_TRANSLATE_NOOP("TfPelochildFrm", "RL"), 0, 1, stbisRadio, 1, false, true, false},
        {QT_TRANSLATE_NOOP("TfPelochildFrm", "Autoscale"), 0xF617, 0, stbisButton, 0, false, true, false},
        {QT_TRANSLATE_NOOP("TfPelochildFrm", "Scale"), 0xECE7, 0, stbisButton, 0, false, true, false},
    };
    // The marker rows take indices 4 to 18 and carry the marker number as tag, from which
    // updateMarkerMenu works out the page. Only marker 1 starts visible; the full page appears
    // with the first updateMarkerMenu(-1).
    for (int n = 1; n <= 15; ++n)
        entries.push_back({nullptr, 0xE18A, n, stbisButton, 0, true, n == 1, false});
    // Prev. and Next belong to the marker list and start visible. The rows from Mx on are the
    // commands of one marker and stay hidden until updateMarkerMenu is given a marker number.
    entries.insert(
        entries.end(),
        {
            {QT_TRANSLATE_NOOP("TfPelochildFrm", "Prev."), 0xE72B, 0, stbisButton, 0, false, true, false},
            {QT_TRANSLATE_NOOP("TfPelochildFrm", "Next"), 0xE72A, 0, stbisButton, 0, false, true, false},
            {QT_TRANSLATE_NOOP("TfPelochildFrm", "Mx"), 0xE845, -1, stbisButton, 0, true, false, false},
            {QT_TRANSLATE_NOOP("TfPelochildFrm", "Normal"), 0xECCB, 0, stbisRadio, 99, true, false, true},
            {QT_TRANSLATE_NOOP("TfPelochildFrm", "Delta"), 0xEDE1, 1, stbisRadio, 99, true, false, false},
            {QT_TRANSLATE_NOOP("TfPelochildFrm", "Off"), 0xECCA, 2, stbisRadio, 99, true, false, false},
            {QT_TRANSLATE_NOOP("TfPelochildFrm", "Peak"), 0xE18A, 0, stbisButton, 0, true, false, false},
            {QT_TRANSLATE_NOOP("TfPelochildFrm", "Prev. Peak"), 0xE100, 0, stbisButton, 0, true, false,
             false},
            {QT_TRANSLATE_NOOP("TfPelochildFrm", "Next Prek"), 0xE101, 0, stbisButton, 0, true, false, false},
        });

    TSideToolbarItems *items = stbMenu->Toolbar();
    items->BeginUpdate();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const ToolbarEntry &s = entries[i];
        TSideToolbarItem *item = items->Add();
        // Four rows stand before the markers, so index 4 gives marker 1 and index 18 gives marker
        // 15.
        item->setText(s.caption ? tr(s.caption) : lumo::normalMarkerCaption(i - 3));
        if (s.symbol)
            item->setTextSymbol(QString(QChar(s.symbol)));
        item->setTag(s.tag);
        item->setStyle(s.style);
        item->setGroupID(s.group);
        item->setSeperate(s.seperate);
        item->setVisible(s.visible);
        item->setDown(s.down);
    }
    items->EndUpdate();

    // Passing this as the context object ends the connection when the window is destroyed, so a
    // handler cannot run on a dead window.
    auto on = [this, items](int index, auto handler) {
        connect(items->Items(index), &TSideToolbarItem::OnClick, this, handler);
    };
    on(tiVswr, [this](TSideToolbarItem *s) { btnChartTypeClick(s); });
    on(tiRl, [this](TSideToolbarItem *s) { btnChartTypeClick(s); });
    on(tiAutoscale, [this](TSideToolbarItem *s) { btnScaleAutoClick(s); });
    on(tiScale, [this](TSideToolbarItem *s) { btnScaleClick(s); });
    for (int i = tiMarkerFirst; i <= tiMarkerLast; ++i)
        on(i, [this](TSideToolbarItem *s) { btnMarkerClick(s); });
    // Mx shares the handler of the numbered markers; its tag of -1 sets it apart from their tags 1
    // to 15.
    on(tiMarkerCur, [this](TSideToolbarItem *s) { btnMarkerClick(s); });
    on(tiPrev, [this](TSideToolbarItem *) { btnLeftClick(); });
    on(tiNext, [this](TSideToolbarItem *) { btnRightClick(); });
    for (int i : {int(tiNormal), int(tiDelta), int(tiOff)})
        on(i, [this](TSideToolbarItem *s) { btnMarkerTypeClick(s); });
    on(tiPeak, [this](TSideToolbarItem *s) { btnPeakClick(s); });
    on(tiPeakPrev, [this](TSideToolbarItem *s) { btnPeakPrevClick(s); });
    on(tiPeakNext, [this](TSideToolbarItem *s) { btnPeakNextClick(s); });
    connect(stbMenu, &TCustomSideToolbar::OnDblClick, this, &TfPelochildFrm::stbMenuDblClick);
    stbMenu->installEventFilter(this);
}

TSideToolbarItem *TfPelochildFrm::toolbarItem(int index) const
{
    return stbMenu->Toolbar()->Items(index);
}

// Makes the VSWR/RL pair follow renderSetting.drawType. For any other draw type, or when the right
// item is already down, nothing changes.
void TfPelochildFrm::syncChartTypeItems()
{
    const int index = renderSetting.drawType == lvrtRL     ? tiRl
                      : renderSetting.drawType == lvrtVSWR ? tiVswr
                                                           : -1;
    if (index < 0 || toolbarItem(index)->Down())
        return;
    // The pair shows what is drawn; following the drawing is no click.
    const QSignalBlocker block(toolbarItem(index));
    toolbarItem(index)->setDown(true);
}

// The tag of the clicked item picks the trace. A null Sender keeps the current draw type but still
// records it in the file and repaints.
void TfPelochildFrm::btnChartTypeClick(TSideToolbarItem *Sender)
{
    if (Sender) {
        if (Sender->Tag() == 0)
            renderSetting.drawType = lvrtVSWR;
        else if (Sender->Tag() == 1)
            renderSetting.drawType = lvrtRL;
    }
    // The file records the view shown, as a switch on the ribbon does: saved, it opens in this trace again,
    // and lumo-cli judges the trace the viewer judges.
    if (lvFile && (renderSetting.drawType == lvrtVSWR || renderSetting.drawType == lvrtRL))
        lvFile->header.modeType =
            lumo::modeTypeShowing(*lvFile, renderSetting.drawType == lvrtRL ? lumo::JudgedTrace::ReturnLoss
                                                                            : lumo::JudgedTrace::Vswr);
    update();
}

// Switches the marker part between its two states. With k == -1 it shows the marker list at
// m_markerPage; any other k becomes markerCur and its commands replace the list. The marker
// captions are refreshed in both states, so a marker changed between normal and delta is named
// correctly when the list returns.
void TfPelochildFrm::updateMarkerMenu(int k)
{
    TSideToolbarItems *items = stbMenu->Toolbar();
    items->BeginUpdate();
    const bool expanded = stbMenu->Expanded();
    for (int i = tiMarkerFirst; i <= tiMarkerLast; ++i) {
        const int n = i - 3;
        TSideToolbarItem *item = items->Items(i);
        // The symbol is shown only while the toolbar is expanded; collapsed, the item keeps its
        // text alone. stbMenuDblClick applies the same rule.
        item->setTextSymbol(expanded ? QString(kMarkerSymbol) : QString());
        if (lvFile)
            item->setText(markerName(lvFile->markers[n], n));
    }
    if (k == -1) {
        const int page = m_markerPage;
        items->Items(tiPrev)->setVisible(true);
        // There are three pages, 0 to 2, of five markers each, so Prev. is disabled on the first
        // and Next on the last.
        items->Items(tiPrev)->setEnabled(page > 0);
        items->Items(tiNext)->setVisible(true);
        items->Items(tiNext)->setEnabled(page < 2);
        // Tags count from 1, hence the subtraction: tags 6 to 10 give page 1, while tag 5 gives (5
        // - 1) / 5 = 0 and stays on the first page.
        for (int i = tiMarkerFirst; i <= tiMarkerLast; ++i)
            items->Items(i)->setVisible((items->Items(i)->Tag() - 1) / 5 == page);
        for (int i = tiMarkerCur; i <= tiPeakNext; ++i)
            items->Items(i)->setVisible(false);
    } else {
        markerCur = k;
        // This range runs on past the markers to Prev. and Next, so the whole list disappears at
        // once.
        for (int i = tiMarkerFirst; i <= tiNext; ++i)
            items->Items(i)->setVisible(false);
        for (int i = tiMarkerCur; i <= tiPeakNext; ++i)
            items->Items(i)->setVisible(true);
        // Marker numbers run from 1 to 15; the test keeps any other k from indexing the markers.
        if (lvFile && k >= 1 && k <= 15)
            items->Items(tiMarkerCur)->setText(markerName(lvFile->markers[k], k));
    }
    items->EndUpdate();
}

// Only stores the page, without checking it: callers pass 0 to 2. The list follows at the next
// updateMarkerMenu(-1), so a page set while a marker's commands are open shows once the list comes
// back.
void TfPelochildFrm::setMarkerPage(int page)
{
    m_markerPage = page;
}

// Stops at page 0. The list is rebuilt and the host told even if the page stayed the same.
void TfPelochildFrm::btnLeftClick()
{
    if (m_markerPage > 0)
        --m_markerPage;
    updateMarkerMenu(-1);
    if (m_host)
        m_host->childMarkersetChange(this);
}

// The counterpart of btnLeftClick, stopping at page 2, which holds markers 11 to 15.
void TfPelochildFrm::btnRightClick()
{
    if (m_markerPage < 2)
        ++m_markerPage;
    updateMarkerMenu(-1);
    if (m_host)
        m_host->childMarkersetChange(this);
}

// Adjusts only the marker symbols to the expanded state. Visibility and page are left alone, so a
// marker's open commands stay open.
void TfPelochildFrm::stbMenuDblClick()
{
    TSideToolbarItems *items = stbMenu->Toolbar();
    const bool expanded = stbMenu->Expanded();
    items->BeginUpdate();
    for (int i = tiMarkerFirst; i <= tiMarkerLast; ++i)
        items->Items(i)->setTextSymbol(expanded ? QString(kMarkerSymbol) : QString());
    items->EndUpdate();
    update();
}
