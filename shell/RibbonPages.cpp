/*
 * Builds the widgets of the main ribbon and hands back pointers to them, leaving their behaviour
 * to the caller. Small helpers create the pages, groups, controls and spin edits with the look
 * they share, and the builder then sets what differs, such as exclusion groups, tags and start
 * states. Later settings override what a helper applied, so the order inside the builder matters.
 * Fixed captions are marked for translation where they are written and translated inside the
 * helpers, both under one context name.
 */
#include "shell/RibbonPages.h"

#include "chart/LimitEdit.h"
#include "chart/MarkerCaption.h"
#include "controls/ControlColor.h"
#include "controls/ImageList.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonFileMenu.h"
#include "controls/TrRibbonGroup.h"
#include "controls/TrRibbonPage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>

namespace lumo {
namespace {

constexpr int kRowHeight = 26;
constexpr int kTopDownWidth = 60;
constexpr int kTopDownHeight = 80;
constexpr int kMarkerPressedFont = 15856113;

// Filled by position in braces, so the order of the fields is part of its use; fields left off at
// the end keep their defaults, which give a 60 wide control without an image.
struct ControlDefinition {
    const char *name;
    TrRibbonCtrlType style;
    TrRibbonCtrlDirection direction;
    const char *caption; // marked for translation; nullptr when the caller sets the caption
    int width = kTopDownWidth;
    ImageList *images = nullptr;
    int image = -1;
};

QColor windowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

TrRibbonControl *addControl(TrRibbonGroup *group, const ControlDefinition &def)
{
    auto *c = new TrRibbonControl(group);
    c->setObjectName(QString::fromLatin1(def.name));
    c->setRcStyle(def.style);
    c->setRcType(def.direction);
    if (def.caption)
        c->setCaption(QCoreApplication::translate("RibbonPages", def.caption));
    c->setHotColor(controlColor(16444119));
    c->setDownColor(controlColor(15920346));
    // Read from the palette while the control is built; the marker page replaces this colour on
    // five of its buttons afterwards.
    c->setDownFontColor(windowText());
    c->setLineBreak(false);
    if (def.images) {
        c->setImageList(def.images);
        c->setImageIndex(def.image);
    }
    // The definition sets only the width; the height follows from the direction, 80 for top-down
    // and 26 for left-to-right.
    if (def.direction == rcdTopDown)
        c->resize(def.width, kTopDownHeight);
    else
        c->resize(def.width, kRowHeight);
    // A child widget added to a parent that is already visible stays hidden until it is shown
    // explicitly.
    c->show();
    return c;
}

// The spin edit is made without a parent and given to the host once its step, range and size are
// set. Its width is its own, not the host's: the scale control is 220 wide and its edit 90.
TrFloatSpinEdit *hostSpinEdit(TrRibbonControl *host, const char *name, double increment, double min,
                              double max, int width)
{
    auto *se = new TrFloatSpinEdit;
    se->setObjectName(QString::fromLatin1(name));
    se->setIncrement(increment);
    se->setMinValue(min);
    se->setMaxValue(max);
    se->resize(width, kRowHeight - 4);
    host->setHostedControl(se);
    return se;
}

// The caption must come in marked under the context "RibbonPages": translate() looks it up under
// that same context and returns the source text when it finds no translation.
TrRibbonGroup *addGroup(TrRibbonPage *page, const char *caption)
{
    TrRibbonGroup *g = page->addGroup(QCoreApplication::translate("RibbonPages", caption));
    g->setEdgeColor(controlColor(13158600));
    return g;
}

TrRibbonPage *addPage(TrRibbon *ribbon, const char *caption)
{
    TrRibbonPage *page = ribbon->addPage(QCoreApplication::translate("RibbonPages", caption));
    page->setEdgeColor(controlColor(13158600));
    page->setPageColor(QColor());
    page->setColor(Qt::white);
    return page;
}

void styleRibbon(TrRibbon *r)
{
    r->setColor(controlColor(8353305));
    r->setEdgeColor(QColor());
    // The tab colours are assigned as fields, so colorsChanged() is called once all of them are
    // set.
    r->TabColor = controlColor(8353305);
    r->TabFontColor = Qt::white;
    r->TabDownColor = Qt::white;
    r->TabDownFontColor = Qt::black;
    r->TabHotColor = controlColor(10063902);
    r->TabHotFontColor = Qt::white;
    r->TabButtonColor = Qt::white;
    r->colorsChanged();
    r->setTabHeight(24);
    r->setRibbonHeight(125);
    // File is built as an ordinary page here, so the ribbon's separate file menu is not shown.
    r->TabFileMenu()->setVisible(false);
}

} // namespace

// Pages are added in the order File, Home, Marker, Setting, and the main window selects Home by
// index 1, so a page put before it would shift that choice. The returned struct holds plain
// pointers and deletes nothing.
MainRibbon buildRibbonPages(TrRibbon *ribbon, const RibbonImages &img)
{
    MainRibbon m;
    m.rpRibbon = ribbon;
    styleRibbon(ribbon);
    ImageList *large = img.large;
    ImageList *small = img.small;

    // "File"
    TrRibbonPage *file = addPage(ribbon, QT_TRANSLATE_NOOP("RibbonPages", "File"));
    // g is reused for the group being filled: a control lands in the group last assigned, so
    // moving a line past the next addGroup() changes its group.
    TrRibbonGroup *g = addGroup(file, QT_TRANSLATE_NOOP("RibbonPages", "File"));
    m.rcOpen = addControl(g, {"rcOpen", rctDropdown, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Open"),
                              kTopDownWidth, large, imgOpen});
    m.rcSave = addControl(g, {"rcSave", rctDropdown, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Save"),
                              kTopDownWidth, large, imgSave});
    m.rcClose = addControl(g, {"rcClose", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Close"),
                               kTopDownWidth, large, imgAllClose});
    g = addGroup(file, QT_TRANSLATE_NOOP("RibbonPages", "Print"));
    m.rcPrint = addControl(g, {"rcPrint", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Print"),
                               kTopDownWidth, large, imgPrint});
    g = addGroup(file, QT_TRANSLATE_NOOP("RibbonPages", "Report"));
    m.rcReport = addControl(g, {"rcReport", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Report"),
                                kTopDownWidth, large, imgReport});

    // "Home"
    TrRibbonPage *home = addPage(ribbon, QT_TRANSLATE_NOOP("RibbonPages", "Home"));
    g = addGroup(home, QT_TRANSLATE_NOOP("RibbonPages", "Scale"));
    m.rcAutoscale =
        addControl(g, {"rcAutoscale", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Auto scale"),
                       kTopDownWidth, large, imgAutoScale});
    m.rcRefLev = addControl(
        g, {"rcRefLev", rctControl, rcdLeftRight, QT_TRANSLATE_NOOP("RibbonPages", "Reference level"), 220});
    m.rcScale =
        addControl(g, {"rcScale", rctControl, rcdLeftRight, QT_TRANSLATE_NOOP("RibbonPages", "Scale"), 220});
    m.rcStartPos = addControl(g, {"rcStartPos", rctControl, rcdLeftRight,
                                  QT_TRANSLATE_NOOP("RibbonPages", "Start distance(m)"), 220});
    m.seRefLevel = hostSpinEdit(m.rcRefLev, "seRefLevel", 0.01, 0, 0, 90);
    // The lower bound of 0.01 keeps zero out of the scale range, while the start distance may be
    // 0.
    m.seScale = hostSpinEdit(m.rcScale, "seScale", 0.01, 0.01, 1000, 90);
    m.seStartPos = hostSpinEdit(m.rcStartPos, "seStartPos", 0.01, 0, 10000, 90);

    g = addGroup(home, QT_TRANSLATE_NOOP("RibbonPages", "View"));
    m.rcLimit =
        addControl(g, {"rcLimit", rctCheckBox, rcdLeftRight, QT_TRANSLATE_NOOP("RibbonPages", "Limit"), 161});
    m.rcInformation = addControl(g, {"rcInformation", rctCheckBox, rcdLeftRight,
                                     QT_TRANSLATE_NOOP("RibbonPages", "Information"), 161});
    m.rcMarkerTable = addControl(g, {"rcMarkerTable", rctCheckBox, rcdLeftRight,
                                     QT_TRANSLATE_NOOP("RibbonPages", "Marker table"), 161});
    // The limit's check box also hosts its value; prepareLimitEdit() runs after the general
    // set-up, so what it sets wins.
    m.seLimit = hostSpinEdit(m.rcLimit, "seLimit", 0.1, 0, 0, 80);
    lumo::prepareLimitEdit(*m.seLimit);

    g = addGroup(home, QT_TRANSLATE_NOOP("RibbonPages", "Mode"));
    m.rcVSWR = addControl(
        g, {"rcVSWR", rctRadioButton, rcdLeftRight, QT_TRANSLATE_NOOP("RibbonPages", "VSWR"), 120});
    m.rcRL = addControl(
        g, {"rcRL", rctRadioButton, rcdLeftRight, QT_TRANSLATE_NOOP("RibbonPages", "Return Loss"), 120});
    // Sharing one exclusion group makes the two a choice of one; both join before VSWR is checked
    // as the starting choice.
    m.rcVSWR->setRcGroup(kTraceKindGroup);
    m.rcRL->setRcGroup(kTraceKindGroup);
    m.rcVSWR->setChecked(true);

    g = addGroup(home, QT_TRANSLATE_NOOP("RibbonPages", "Edit"));
    m.rcTitle = addControl(g, {"rcTitle", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Title"),
                               kTopDownWidth, large, imgTitle});

    g = addGroup(home, QT_TRANSLATE_NOOP("RibbonPages", "Compare"));
    m.rcCompare =
        addControl(g, {"rcCompare", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Compare with…"),
                       kTopDownWidth + 24, large, imgVertical});
    m.rcDifference = addControl(
        g, {"rcDifference", rctCheckBox, rcdLeftRight, QT_TRANSLATE_NOOP("RibbonPages", "Difference"), 110});
    m.rcDifference->setEnabled(false);
    m.rcDistanceToFault = addControl(g, {"rcDistanceToFault", rctButton, rcdLeftRight,
                                         QT_TRANSLATE_NOOP("RibbonPages", "Distance to fault…"), 150});
    m.rcDistanceToFault->setEnabled(false);

    // "Marker"
    TrRibbonPage *marker = addPage(ribbon, QT_TRANSLATE_NOOP("RibbonPages", "Marker"));
    g = addGroup(marker, QT_TRANSLATE_NOOP("RibbonPages", "Marker"));
    // n is the marker number, and the array slot is n - 1: marker 1 is rcM[0] and marker 15 is
    // rcM[14].
    for (int n = 1; n <= 15; ++n) {
        // The definition keeps only a pointer into this array, so name has to live until
        // addControl() has copied it into the object name.
        const QByteArray name = "rcM" + QByteArray::number(n);
        // normalMarkerImage() gives 15 for marker 1 and 29 for marker 15, the middle block of the
        // marker images.
        TrRibbonControl *c = addControl(g, {name.constData(), rctCheckBoxDropdown, rcdTopDown, nullptr,
                                            kTopDownWidth, img.markers, normalMarkerImage(n)});
        c->setCaption(lumo::normalMarkerCaption(n));
        // The buttons stand side by side: marker 1 at x 0, marker 2 at 60, marker 15 at 840.
        c->move((n - 1) * kTopDownWidth, 0);
        c->setRcGroup(kMarkerButtonGroup);
        c->setTag(n);
        m.rcM[std::size_t(n - 1)] = c;
    }
    g = addGroup(marker, QT_TRANSLATE_NOOP("RibbonPages", "Peak"));
    m.rcMPeak = addControl(g, {"rcMPeak", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Peak"),
                               kTopDownWidth, large, imgPeak});
    m.rcMPeakPrev =
        addControl(g, {"rcMPeakPrev", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Next Left"),
                       kTopDownWidth, large, imgPrePeak});
    m.rcMPeakNext =
        addControl(g, {"rcMPeakNext", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Next Right"),
                       kTopDownWidth, large, imgNextPeak});
    g = addGroup(marker, QT_TRANSLATE_NOOP("RibbonPages", "Edit"));
    m.rcMPeakClear =
        addControl(g, {"rcMPeakClear", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "All Clear"),
                       kTopDownWidth, large, imgAllClear});
    m.rcMSetting =
        addControl(g, {"rcMSetting", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Setting"),
                       kTopDownWidth, large, imgSetting});
    // Has to come after addControl(), which gave these buttons the window text colour.
    for (TrRibbonControl *c : {m.rcMPeak, m.rcMPeakPrev, m.rcMPeakNext, m.rcMPeakClear, m.rcMSetting})
        c->setDownFontColor(controlColor(kMarkerPressedFont));
    for (TrRibbonControl *c : {m.rcMPeak, m.rcMPeakPrev, m.rcMPeakNext})
        c->setEnabled(false);

    // "Setting"
    TrRibbonPage *setting = addPage(ribbon, QT_TRANSLATE_NOOP("RibbonPages", "Setting"));
    g = addGroup(setting, QT_TRANSLATE_NOOP("RibbonPages", "Settings"));
    m.rcColorSetting =
        addControl(g, {"rcColorSetting", rctButton, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Setting"),
                       kTopDownWidth, large, imgColor});
    g = addGroup(setting, QT_TRANSLATE_NOOP("RibbonPages", "Window"));
    m.btnWindow =
        addControl(g, {"btnWindow", rctDropdownList, rcdTopDown, QT_TRANSLATE_NOOP("RibbonPages", "Window"),
                       kTopDownWidth, large, imgWindow});
    m.btnCasecade = addControl(g, {"btnCasecade", rctButton, rcdLeftRight,
                                   QT_TRANSLATE_NOOP("RibbonPages", "Cascade"), 110, small, imgCascade});
    m.btnVertical = addControl(g, {"btnVertical", rctButton, rcdLeftRight,
                                   QT_TRANSLATE_NOOP("RibbonPages", "Vertical"), 110, small, imgVertical});
    m.btnHorizontal =
        addControl(g, {"btnHorizontal", rctButton, rcdLeftRight,
                       QT_TRANSLATE_NOOP("RibbonPages", "Horizontal"), 110, small, imgHorizontal});
    // The tags are the command numbers that the main window's mnuCloseAll2Click() switches on: 0
    // cascades, 1 tiles horizontally, 2 tiles vertically. They do not follow the order of the
    // buttons, where Vertical comes before Horizontal.
    m.btnCasecade->setTag(0);
    m.btnHorizontal->setTag(1);
    m.btnVertical->setTag(2);
    return m;
}

} // namespace lumo
