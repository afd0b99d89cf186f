/*
 * Fills side toolbars from small tables of rows and shows four of them around a page, with a
 * shared event list in the middle. The create functions build each bar through addItem; logClicks
 * then connects the finished bar and its items to the list. Items are addressed later by position,
 * so the order of the table rows is part of the code's logic.
 */
#include "controls/ControlColor.h"
#include "controls/TSideToolbar.h"
#include "controls/gallery/GalleryPages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// One toolbar item as plain data, in the order addItem applies it. The text is only a pointer and
// must outlive the row; string literals do.
struct ItemRow {
    const char *text;
    char16_t symbol; // 0: none
    int tag;
    TSideToolbarItemStyle style;
    int group;
    bool seperate;
    bool visible;
    bool down;
};

QString symbolOf(char16_t code)
{
    // Code 0 gives an empty string, not a string holding one null character.
    return code ? QString(QChar(code)) : QString();
}

// Creates the item in the bar's own collection and copies the row into it. The down state comes
// last, when style and group are already known.
TSideToolbarItem *addItem(TSideToolbar *bar, const ItemRow &row)
{
    TSideToolbarItem *item = bar->Toolbar()->Add();
    item->setText(QString::fromUtf8(row.text));
    item->setTextSymbol(symbolOf(row.symbol));
    item->setTag(row.tag);
    item->setStyle(row.style);
    item->setGroupID(row.group);
    item->setSeperate(row.seperate);
    item->setVisible(row.visible);
    if (row.down) {
        // Starting states are not clicks: with the item's signals blocked, setDown reaches no
        // listener. The block ends with this if.
        const QSignalBlocker block(item);
        item->setDown(true);
    }
    return item;
}

// Connects the bar's signals once and then each item's own OnClick. Only items present now are
// covered, so the bar must be filled before this call.
void logClicks(TSideToolbar *bar, QListWidget *log, const QString &name)
{
    QObject::connect(bar, &TCustomSideToolbar::OnItemClick, log,
                     [log, name](TCustomSideToolbar *, TSideToolbarItem *item) {
                         log->insertItem(0, QStringLiteral("%1: OnItemClick \"%2\" (Down %3)")
                                                .arg(name, item->Text())
                                                .arg(item->Down() ? "true" : "false"));
                     });
    QObject::connect(bar, &TCustomSideToolbar::OnDblClick, log, [log, name](TCustomSideToolbar *sender) {
        log->insertItem(0, QStringLiteral("%1: OnDblClick (Expanded %2)").arg(name).arg(sender->Expanded()));
    });
    for (int i = 0; i < bar->Toolbar()->Count(); ++i) {
        QObject::connect(bar->Toolbar()->Items(i), &TSideToolbarItem::OnClick, log,
                         [log, name](TSideToolbarItem *item) {
                             // Both texts go in with a single arg call, so a caption that happens
                             // to contain "%1" is not expanded again.
                             log->insertItem(0, QStringLiteral("%1: OnClick \"%2\"").arg(name, item->Text()));
                         });
    }
}

// The main window's bar: left edge, expanded to 113, Open / Save / Setting.
TSideToolbar *createMainWindowBar(QWidget *parent)
{
    auto *bar = new TSideToolbar(parent);
    bar->DrawingInfo()->setDrawCaption(true);
    QFont symbols(QStringLiteral("Segoe MDL2 Assets"));
    symbols.setPixelSize(16);
    bar->DrawingInfo()->setSymbolFont(symbols);
    // The expanded width is set before the bar is expanded, so it opens at 113.
    bar->setExpandSize(113);
    bar->setExpanded(true);
    const ItemRow rows[] = {
        {"Open", 0xE197, 1, stbisButton, 0, false, true, false},
        {"Save", 0xE74E, 2, stbisButton, 0, false, true, false},
        {"Setting", 0xE115, 4, stbisButton, 0, true, true, false},
    };
    for (const ItemRow &row : rows)
        addItem(bar, row);
    return bar;
}

// The chart window's bar: right edge, 28 items, in the marker-list state of page 0.
TSideToolbar *createChartWindowBar(QWidget *parent)
{
    // Rows 0 to 3 are the fixed entries, 4 to 18 the markers, 19 and 20 the page buttons, and 21
    // to 27 the entries for a single marker, which start hidden. The setEnabled call and the
    // double-click handler below use these positions.
    auto *bar = new TSideToolbar(parent);
    TSideToolbarDrawingInfo *di = bar->DrawingInfo();
    di->setPosition(stbpRight);
    di->setDrawCaption(true);
    di->setDrawSymbol(true);
    di->setDrawOpposite(true);
    di->setDrawIndicatorUnder(true);
    di->setDrawIndicatorFullsize(false);
    di->setColorHot(lumo::controlColor(16119285));
    di->setColorDown(Qt::white);
    QFont symbols(QStringLiteral("Segoe MDL2 Assets"));
    symbols.setPixelSize(16);
    di->setSymbolFont(symbols);
    bar->setColor(lumo::controlColor(15263976));
    bar->setExpandSize(113);

    QList<ItemRow> rows = {
        {"VSWR", 0, 0, stbisRadio, 1, false, true, true},
        {"RL", 0, 1, stbisRadio, 1, false, true, false},
        {"Autoscale", 0xF617, 0, stbisButton, 0, false, true, false},
        {"Scale", 0xECE7, 0, stbisButton, 0, false, true, false},
    };
    static const char *const markerNames[] = {"M1", "M2",  "M3",  "M4",  "M5",  "M6",  "M7", "M8",
                                              "M9", "M10", "M11", "M12", "M13", "M14", "M15"};
    // Marker n lands at position n + 3, so M1 is item 4 and M15 is item 18. Only the first five
    // are visible; the tag keeps the marker number.
    for (int n = 1; n <= 15; ++n)
        rows.append({markerNames[n - 1], 0, n, stbisButton, 0, true, n <= 5, false}); // collapsed: no symbol
    rows.append({"Prev.", 0xE72B, 0, stbisButton, 0, false, true, false});
    rows.append({"Next", 0xE72A, 0, stbisButton, 0, false, true, false});
    rows.append({"Mx", 0xE845, -1, stbisButton, 0, true, false, false});
    // Group 99 keeps these three radio items apart from "VSWR" and "RL" in group 1. "Normal" is
    // set down although it is hidden.
    rows.append({"Normal", 0xECCB, 0, stbisRadio, 99, true, false, true});
    rows.append({"Delta", 0xEDE1, 1, stbisRadio, 99, true, false, false});
    rows.append({"Off", 0xECCA, 2, stbisRadio, 99, true, false, false});
    rows.append({"Peak", 0xE18A, 0, stbisButton, 0, true, false, false});
    rows.append({"Prev. Peak", 0xE100, 0, stbisButton, 0, true, false, false});
    rows.append({"Next Prek", 0xE101, 0, stbisButton, 0, true, false, false});
    for (const ItemRow &row : rows)
        addItem(bar, row);
    bar->Toolbar()->Items(19)->setEnabled(false); // "Prev." on page 0

    // The marker items carry their symbol only while the bar is expanded.
    QObject::connect(bar, &TCustomSideToolbar::OnDblClick, bar, [](TCustomSideToolbar *sender) {
        TSideToolbarItems *items = sender->Toolbar();
        // Groups the fifteen symbol changes into one update; the EndUpdate below must always
        // follow.
        items->BeginUpdate();
        // Positions of M1 to M15, hidden ones included, so a marker has the right symbol whenever
        // it is shown. Inserting a row before them means changing these bounds.
        for (int i = 4; i <= 18; ++i)
            items->Items(i)->setTextSymbol(sender->Expanded() ? QString(QChar(0xE18A)) : QString());
        items->EndUpdate();
    });
    return bar;
}

// A horizontal bar with every item style.
TSideToolbar *createStylesBar(QWidget *parent, TSideToolbarPosition position)
{
    // Used for both the top and the bottom bar; only the position differs, and the caller adjusts
    // the rest.
    auto *bar = new TSideToolbar(parent);
    TSideToolbarDrawingInfo *di = bar->DrawingInfo();
    di->setPosition(position);
    di->setItemWidth(96);
    di->setDrawCaption(true);
    const ItemRow rows[] = {
        {"Label", 0, 0, stbisLabel, 0, false, true, false},
        {"Button", 0xE115, 0, stbisButton, 0, false, true, false},
        {"Checker", 0xE18A, 0, stbisChecker, -1, false, true, true},
        {"Check", 0, 0, stbisCheckbox, 0, false, true, true},
        {"Radio A", 0xECCB, 0, stbisRadio, 5, false, true, true},
        {"Radio B", 0xECCA, 1, stbisRadio, 5, false, true, false},
        {"Disabled", 0xE74E, 0, stbisButton, 0, false, true, false},
        {"Far end", 0xE72A, 0, stbisButton, 0, true, true, false},
    };
    for (const ItemRow &row : rows)
        addItem(bar, row);
    // Item 6 is the row named "Disabled"; the row type has no field for this, so it is set
    // afterwards.
    bar->Toolbar()->Items(6)->setEnabled(false);
    return bar;
}

} // namespace

QWidget *createSideToolbarPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *outer = new QHBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *log = new QListWidget(page);
    TSideToolbar *mainBar = createMainWindowBar(page);
    TSideToolbar *chartBar = createChartWindowBar(page);
    TSideToolbar *topBar = createStylesBar(page, stbpTop);
    TSideToolbar *bottomBar = createStylesBar(page, stbpBottom);
    // The one setting that differs between the two style bars apart from their position.
    bottomBar->DrawingInfo()->setDrawOpposite(true);
    logClicks(mainBar, log, QStringLiteral("main"));
    logClicks(chartBar, log, QStringLiteral("chart"));
    logClicks(topBar, log, QStringLiteral("top"));
    logClicks(bottomBar, log, QStringLiteral("bottom"));

    auto *middle = new QVBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(topBar);
    auto *hint =
        new QLabel(QStringLiteral("Left: the main window's bar (expanded, 113). Right: the chart "
                                  "window's bar (double-click its empty part to expand or collapse). "
                                  "Top and bottom: every item style (bottom drawn opposite)."),
                   page);
    hint->setWordWrap(true);
    middle->addWidget(hint);
    auto *captions = new QCheckBox(QStringLiteral("Draw captions on the top bar"), page);
    // Matches the setDrawCaption(true) made in createStylesBar. It is ticked before the
    // connection, so the bar is not told again.
    captions->setChecked(true);
    // The check box drives the top bar's drawing settings directly; the bottom bar has its own and
    // keeps its captions.
    QObject::connect(captions, &QCheckBox::toggled, topBar->DrawingInfo(),
                     &TSideToolbarDrawingInfo::setDrawCaption);
    middle->addWidget(captions);
    middle->addWidget(log, 1);
    middle->addWidget(bottomBar);

    outer->addWidget(mainBar);
    // The middle column takes all spare width, which keeps the two upright bars at the page's
    // edges.
    outer->addLayout(middle, 1);
    outer->addWidget(chartBar);
    return page;
}
