// The ribbon as the main window builds it: 125 pixels, pages "File", "Home", "Marker" and "Setting", the main
// window's colours, over an MDI area whose maximised child gives the tab row its window buttons.
#include "controls/ControlColor.h"
#include "controls/ImageList.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonGroup.h"
#include "controls/TrRibbonPage.h"
#include "controls/gallery/GalleryPages.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

using lumo::controlColor;

// A made-up icon: a rounded tile with a short text, in one of a few colours.
QPixmap makeIcon(int size, const QString &text, QColor tile)
{
    // Starts out transparent, so the area outside the rounded corners lets the ribbon colour show
    // through.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    // Inset by one pixel so the smoothed edge is not cut off. The corner radius follows the size:
    // about 5.3 for a 32 pixel icon and 2.7 for 16.
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(size <= 16 ? 8 : 12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    return pm;
}

// The hover, pressed and font colours of a ribbon control. addControl takes the defaults unless it
// is given a changed copy, as buildMarker does.
struct Look {
    QColor hot = controlColor(16444119);
    QColor down = controlColor(15920346);
    QColor font = Qt::black;
    QColor downFont = Qt::black;
};

// The one place where the page's ribbon controls are created: it sets caption, kind, direction,
// size and colours, and returns the control so the caller can add icon, menu or state.
TrRibbonControl *addControl(TrRibbonGroup *g, const QString &caption, TrRibbonCtrlType style,
                            TrRibbonCtrlDirection dir, int width, const Look &look = Look())
{
    auto *c = new TrRibbonControl(g);
    c->setCaption(caption);
    c->setRcStyle(style);
    c->setRcType(dir);
    // Top-down controls are 80 high, the others 26, so three of the flat ones stacked make 78 and
    // match one tall button.
    c->resize(width, dir == rcdTopDown ? 80 : 26);
    c->setHotColor(look.hot);
    c->setDownColor(look.down);
    c->setFontColor(look.font);
    c->setDownFontColor(look.downFont);
    return c;
}

// Puts a spin edit inside a ribbon control. The edit is created without a parent and handed over
// with setHostedControl; it is returned so the caller can set limits and a value.
TrFloatSpinEdit *hostEdit(TrRibbonControl *c, int width, double step)
{
    auto *edit = new TrFloatSpinEdit;
    edit->setIncrement(step);
    // Only the width is chosen by the caller; the height is the edit's own preferred one.
    edit->resize(width, edit->sizeHint().height());
    c->setHostedControl(edit);
    return edit;
}

// The image numbers here and in the other build functions are positions in the bigNames array of
// createRibbonPage: 0 to 3 are "Op", "Sv", "Cl" and "Pr". An icon inserted in the middle of that
// array shifts every later number.
void buildFile(TrRibbonPage *page, lumo::ImageList *big, QWidget *owner)
{
    TrRibbonGroup *file = page->addGroup(QStringLiteral("File"));
    auto *open = addControl(file, QStringLiteral("Open"), rctDropdown, rcdTopDown, 60);
    open->setImageList(big);
    open->setImageIndex(0);
    // The menus belong to the owner, which is the gallery page, so they live as long as the page
    // and not just as long as the button that opens them.
    auto *mru = new QMenu(owner);
    mru->addAction(QStringLiteral("/home/user/feeder-dtf.dat"));
    mru->addAction(QStringLiteral("/home/user/antenna-vswr.dat"));
    open->setPopupMenu(mru);
    auto *save = addControl(file, QStringLiteral("Save"), rctDropdown, rcdTopDown, 60);
    save->setImageList(big);
    save->setImageIndex(1);
    auto *pmSave = new QMenu(owner);
    pmSave->addAction(QStringLiteral("Save &data file"));
    pmSave->addAction(QStringLiteral("Save &image file"));
    pmSave->addAction(QStringLiteral("Save &CSV file"));
    save->setPopupMenu(pmSave);
    auto *close = addControl(file, QStringLiteral("Close"), rctButton, rcdTopDown, 60);
    close->setImageList(big);
    close->setImageIndex(2);
    TrRibbonGroup *print = page->addGroup(QStringLiteral("Print"));
    auto *pr = addControl(print, QStringLiteral("Print"), rctButton, rcdTopDown, 60);
    pr->setImageList(big);
    pr->setImageIndex(3);
}

void buildHome(TrRibbonPage *page, lumo::ImageList *big)
{
    TrRibbonGroup *scale = page->addGroup(QStringLiteral("Scale"));
    auto *autoscale = addControl(scale, QStringLiteral("Auto scale"), rctButton, rcdTopDown, 60);
    autoscale->setImageList(big);
    autoscale->setImageIndex(4);
    hostEdit(addControl(scale, QStringLiteral("Reference level"), rctControl, rcdLeftRight, 220), 90, 0.01);
    auto *seScale =
        hostEdit(addControl(scale, QStringLiteral("Scale"), rctControl, rcdLeftRight, 220), 90, 0.01);
    // Limits first, then the value, so 10 is set when the range 0.01 to 1000 already holds.
    seScale->setMinValue(0.01);
    seScale->setMaxValue(1000);
    seScale->setValue(10);
    auto *seStart = hostEdit(
        addControl(scale, QStringLiteral("Start distance(m)"), rctControl, rcdLeftRight, 220), 90, 0.01);
    seStart->setMaxValue(10000);

    TrRibbonGroup *view = page->addGroup(QStringLiteral("View"));
    auto *limit = addControl(view, QStringLiteral("Limit"), rctCheckBox, rcdLeftRight, 161);
    // The check box carries an edit too: 80 of its 161 pixels go to the edit, the rest is left for
    // the box and caption.
    hostEdit(limit, 80, 0.1)->setValue(1.5);
    addControl(view, QStringLiteral("Information"), rctCheckBox, rcdLeftRight, 161)->setChecked(true);
    addControl(view, QStringLiteral("Marker table"), rctCheckBox, rcdLeftRight, 161)->setChecked(true);

    TrRibbonGroup *mode = page->addGroup(QStringLiteral("Mode"));
    auto *vswr = addControl(mode, QStringLiteral("VSWR"), rctRadioButton, rcdLeftRight, 120);
    // The same group number on both radio buttons ties "VSWR" and "Return Loss" together; just one
    // of them starts checked.
    vswr->setRcGroup(99);
    vswr->setChecked(true);
    addControl(mode, QStringLiteral("Return Loss"), rctRadioButton, rcdLeftRight, 120)->setRcGroup(99);

    TrRibbonGroup *edit = page->addGroup(QStringLiteral("Edit"));
    auto *title = addControl(edit, QStringLiteral("Title"), rctButton, rcdTopDown, 60);
    title->setImageList(big);
    title->setImageIndex(5);
}

void buildMarker(TrRibbonPage *page, lumo::ImageList *big, lumo::ImageList *markers, QWidget *owner)
{
    // One menu object serves all fifteen marker buttons, so its entries alone do not tell which
    // marker was meant.
    auto *pmMarker = new QMenu(owner);
    pmMarker->addAction(QStringLiteral("Normal"));
    QMenu *delta = pmMarker->addMenu(QStringLiteral("Delta"));
    for (int i = 1; i <= 15; ++i)
        delta->addAction(QStringLiteral("M%1").arg(i));
    pmMarker->addAction(QStringLiteral("Off"));

    TrRibbonGroup *group = page->addGroup(QStringLiteral("Marker"));
    for (int n = 1; n <= 15; ++n) {
        auto *m = addControl(group, QStringLiteral("M%1").arg(n), rctCheckBoxDropdown, rcdTopDown, 60);
        m->setRcGroup(11);
        // The tag holds the marker number, 1 to 15, independent of the caption.
        m->setTag(n);
        m->setImageList(markers);
        // The markers list holds "D" icons at 0 to 14, "M" at 15 to 29 and "O" at 30 to 44. Marker
        // 1 gives 15, the icon "M1"; marker 4 gives 33, the icon "O4".
        m->setImageIndex(n <= 3 ? n + 14 : n + 29); // markers 1 to 3 on, the rest off
        m->setPopupMenu(pmMarker);
        // Only M1 starts checked; all fifteen share group 11.
        m->setChecked(n == 1);
    }
    // A copy of the default colours in which only the font colour of the pressed state differs,
    // used for the "Peak" and "Edit" groups of this page.
    Look marker;
    marker.downFont = controlColor(15856113);
    TrRibbonGroup *peak = page->addGroup(QStringLiteral("Peak"));
    const char *peaks[] = {"Peak", "Next Left", "Next Right"};
    for (int i = 0; i < 3; ++i) {
        auto *c = addControl(peak, QString::fromUtf8(peaks[i]), rctButton, rcdTopDown, 60, marker);
        c->setImageList(big);
        // Images 6, 7 and 8: "Pk", "<" and ">".
        c->setImageIndex(6 + i);
    }
    TrRibbonGroup *edit = page->addGroup(QStringLiteral("Edit"));
    auto *clear = addControl(edit, QStringLiteral("All Clear"), rctButton, rcdTopDown, 60, marker);
    clear->setImageList(big);
    clear->setImageIndex(9);
    auto *setting = addControl(edit, QStringLiteral("Setting"), rctButton, rcdTopDown, 60, marker);
    setting->setImageList(big);
    setting->setImageIndex(10);
}

void buildSetting(TrRibbonPage *page, lumo::ImageList *big, lumo::ImageList *small, QWidget *owner)
{
    TrRibbonGroup *settings = page->addGroup(QStringLiteral("Settings"));
    auto *color = addControl(settings, QStringLiteral("Setting"), rctButton, rcdTopDown, 60);
    color->setImageList(big);
    color->setImageIndex(11);
    TrRibbonGroup *window = page->addGroup(QStringLiteral("Window"));
    auto *btnWindow = addControl(window, QStringLiteral("Window"), rctDropdownList, rcdTopDown, 60);
    btnWindow->setImageList(big);
    btnWindow->setImageIndex(12);
    auto *menu = new QMenu(owner);
    menu->addAction(QStringLiteral("C&lose"));
    menu->addAction(QStringLiteral("Close All"));
    btnWindow->setPopupMenu(menu);
    const char *names[] = {"Cascade", "Vertical", "Horizontal"};
    for (int i = 0; i < 3; ++i) {
        auto *c = addControl(window, QString::fromUtf8(names[i]), rctButton, rcdLeftRight, 110);
        c->setImageList(small);
        // Positions in the small list, whose icons "C", "V" and "H" follow the order of the names
        // above.
        c->setImageIndex(i);
    }
}

} // namespace

QWidget *createRibbonPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The three image lists are owned by the page and shared by the build functions. They must be
    // filled completely and in order, since the controls refer to icons by position.
    auto *big = new lumo::ImageList(QSize(32, 32), page);
    const char *bigNames[] = {"Op", "Sv", "Cl", "Pr", "AS", "Ti", "Pk", "<", ">", "AC", "Se", "Co", "Wn"};
    const QColor tiles[] = {QColor(38, 120, 200), QColor(60, 150, 90), QColor(200, 80, 60),
                            QColor(110, 110, 110)};
    int i = 0;
    // The four tile colours are used in turn: the fifth icon, "AS", gets the first colour again.
    for (const char *n : bigNames)
        big->add(makeIcon(32, QString::fromUtf8(n), tiles[i++ % 4]));
    auto *small = new lumo::ImageList(QSize(16, 16), page);
    for (const char *n : {"C", "V", "H"})
        small->add(makeIcon(16, QString::fromUtf8(n), tiles[0]));
    auto *markers = new lumo::ImageList(QSize(32, 32), page);
    // The outer loop picks the letter out of "DMO", the inner one adds the number, giving D1 to
    // D15, then M1 to M15, then O1 to O15. The off icons are grey, the other two kinds take the
    // first two tile colours.
    for (int kind = 0; kind < 3; ++kind)
        for (int n = 1; n <= 15; ++n)
            markers->add(makeIcon(32, QStringLiteral("%1%2").arg(QLatin1Char("DMO"[kind])).arg(n),
                                  kind == 2 ? QColor(170, 170, 170) : tiles[kind]));

    auto *ribbon = new TrRibbon(page);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(11);
    ribbon->setFont(font);
    ribbon->setColor(controlColor(8353305));
    ribbon->setEdgeColor(QColor());
    // The same number as the ribbon's own colour, so idle tabs blend into the tab row. The
    // selected tab is white like the pages below it, so tab and page read as one surface.
    ribbon->TabColor = controlColor(8353305);
    ribbon->TabFontColor = Qt::white;
    ribbon->TabDownColor = Qt::white;
    ribbon->TabDownFontColor = Qt::black;
    ribbon->TabHotColor = controlColor(10063902);
    ribbon->TabHotFontColor = Qt::white;
    ribbon->TabButtonColor = Qt::white;
    // With a tab row of 24 this leaves 101 pixels for a page, room for the 80 pixel controls and
    // what the group draws around them.
    ribbon->setRibbonHeight(125);
    ribbon->setTabHeight(24);

    const char *captions[] = {"File", "Home", "Marker", "Setting"};
    // Left unset until the loop below fills all four entries; the build calls after it rely on the
    // caption order.
    TrRibbonPage *pages[4];
    for (int k = 0; k < 4; ++k) {
        pages[k] = ribbon->addPage(QString::fromUtf8(captions[k]));
        pages[k]->setEdgeColor(controlColor(13158600));
        pages[k]->setPageColor(QColor());
        pages[k]->setColor(Qt::white);
    }
    buildFile(pages[0], big, page);
    // Gets no owner, because "Home" has no menus.
    buildHome(pages[1], big);
    buildMarker(pages[2], big, markers, page);
    buildSetting(pages[3], big, small, page);
    // Opens on "Home", the second page; selected once all pages exist.
    ribbon->setTabIndex(1);
    layout->addWidget(ribbon);

    auto *mdi = new QMdiArea(page);
    mdi->setBackground(QColor(90, 90, 90));
    for (const char *name : {"feeder-dtf.dat", "antenna-vswr.dat"}) {
        // Created without a parent: addSubWindow takes the label into its new subwindow, which
        // then owns it.
        auto *label = new QLabel(
            QStringLiteral("A chart window: maximise it to see the window buttons in the tab row"));
        label->setAlignment(Qt::AlignCenter);
        QMdiSubWindow *w = mdi->addSubWindow(label);
        w->setWindowTitle(QString::fromUtf8(name));
        w->resize(420, 200);
        w->show();
    }
    ribbon->setMdiArea(mdi);
    layout->addWidget(mdi, 1);
    return page;
}
