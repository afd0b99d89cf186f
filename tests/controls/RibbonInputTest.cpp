// Pointer handling of ribbon controls: clicks, popup menus before which onBeforePopup runs, exclusion groups,
// hot and pressed drawing, and a spin edit hosted in a control.
#include "RibbonTestSupport.h"

#include "controls/ControlColor.h"
#include "controls/ImageList.h"
#include "controls/RibbonTextDraw.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonGroup.h"

#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace lumo::test;

namespace {

// Each test gets a shown window holding one ribbon group. Ownership runs through the Qt parents:
// controls made by make() belong to the group, the group and the menus to `host`, so destroying
// `host` frees them all.
class RibbonControlInput : public ::testing::Test {
protected:
    RibbonControlInput()
    {
        host = std::make_unique<QWidget>();
        host->resize(400, 200);
        group = new TrRibbonGroup(QStringLiteral("Group"), host.get());
        group->setGeometry(0, 0, 300, 100);
        host->show();
    }

    // Creates a shown control in the group and lays the group out again, so that its areas can be
    // read at once. 80 and 26 are the heights the layout tests expect for a column and a row in a
    // 100-pixel group.
    TrRibbonControl *make(TrRibbonCtrlType style, TrRibbonCtrlDirection dir = rcdTopDown, int group_ = 0)
    {
        auto *c = new TrRibbonControl(group);
        c->setRcStyle(style);
        c->setRcType(dir);
        c->setRcGroup(group_);
        c->setCaption(QStringLiteral("M1"));
        c->resize(60, dir == rcdTopDown ? 80 : 26);
        c->show();
        group->alignControls();
        return c;
    }

    // A menu that records when it shows and closes itself as soon as its event loop runs.
    QMenu *selfClosingMenu(std::vector<std::string> &log)
    {
        auto *menu = new QMenu(host.get());
        menu->addAction(QStringLiteral("Normal"));
        // `log` is captured by reference and has to outlive the last showing of the menu.
        // aboutToShow comes before the menu is on the screen, so the close is queued for the event
        // loop instead of being called here.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &log] {
            log.push_back("menu");
            QTimer::singleShot(0, menu, &QMenu::close);
        });
        return menu;
    }

    std::unique_ptr<QWidget> host;
    TrRibbonGroup *group = nullptr;
};

QPoint centre(const QRect &r)
{
    return r.center();
}

} // namespace

// Two clicks on the image half turn the check on and off again, with one clicked signal each.
// Neither takes the popup path, so `before` stays 0 and the log empty.
TEST_F(RibbonControlInput, ImageAreaOfCheckBoxDropDownTogglesAndClicks)
{
    std::vector<std::string> log;
    TrRibbonControl *c = make(rctCheckBoxDropdown);
    c->setPopupMenu(selfClosingMenu(log));
    int clicks = 0;
    QObject::connect(c, &TrRibbonControl::clicked, c, [&clicks] { ++clicks; });
    int before = 0;
    QObject::connect(c, &TrRibbonControl::onBeforePopup, c, [&before] { ++before; });

    click(c, centre(c->areas().image));
    EXPECT_TRUE(c->Checked());
    EXPECT_EQ(clicks, 1);
    click(c, centre(c->areas().image));
    EXPECT_FALSE(c->Checked());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(before, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(RibbonControlInput, CaptionAreaOpensTheMenuAfterOnBeforePopupWithoutClick)
{
    struct Case {
        const char *name;
        TrRibbonCtrlType style;
        bool pressImageArea; // press the image area instead of the caption area
        bool opens;
    };
    const Case cases[] = {
        {"check box drop-down caption", rctCheckBoxDropdown, false, true},
        {"drop-down caption", rctDropdown, false, true},
        {"drop-down list caption", rctDropdownList, false, true},
        {"drop-down list image", rctDropdownList, true, true}, // the whole control counts as caption
        {"drop-down image", rctDropdown, true, false},
        {"button caption", rctButton, false, false},
    };
    for (const Case &k : cases) {
        std::vector<std::string> log;
        TrRibbonControl *c = make(k.style);
        c->setPopupMenu(selfClosingMenu(log));
        bool showingDuringBefore = false;
        QObject::connect(c, &TrRibbonControl::onBeforePopup, c, [&](TrRibbonControl *sender) {
            EXPECT_EQ(sender, c);
            log.push_back("before");
            // Read inside the handler: the popup flag is already set while onBeforePopup runs,
            // before the menu itself appears.
            showingDuringBefore = c->isPopupShowing();
        });
        int clicks = 0;
        QObject::connect(c, &TrRibbonControl::clicked, c, [&clicks] { ++clicks; });
        const QPoint pos = centre(k.pressImageArea ? c->areas().image : c->areas().caption);
        moveTo(c, pos);
        press(c, pos);
        release(c, pos);
        if (k.opens) {
            EXPECT_EQ(log, (std::vector<std::string>{"before", "menu"})) << k.name;
            EXPECT_TRUE(showingDuringBefore) << k.name;
            // Opening the menu uses up the press: the release brings no click and no toggle, not
            // even for the check box style.
            EXPECT_EQ(clicks, 0) << k.name;
            EXPECT_FALSE(c->Checked()) << k.name;
        } else {
            EXPECT_TRUE(log.empty()) << k.name;
            EXPECT_EQ(clicks, 1) << k.name;
        }
        EXPECT_FALSE(c->isPopupShowing()) << k.name;
        // Deleted while the captured locals are still alive, which also cuts the connections that
        // refer to them. The next case then starts with an empty group.
        delete c;
    }
}

TEST_F(RibbonControlInput, ReleaseOutsideGivesNoClick)
{
    TrRibbonControl *c = make(rctButton);
    int clicks = 0;
    QObject::connect(c, &TrRibbonControl::clicked, c, [&clicks] { ++clicks; });
    const QPoint inside = centre(c->rect());
    moveTo(c, inside);
    press(c, inside);
    EXPECT_TRUE(c->isMouseDown());
    EXPECT_EQ(pixel(c, QPoint(5, 5)), c->DownColor()); // shown pressed
    // With the button still held outside, the control already draws plain. The release there
    // clears isMouseDown() and emits no click.
    const QPoint outside(c->width() + 20, 10);
    moveTo(c, outside);
    EXPECT_EQ(pixel(c, QPoint(5, 5)), c->Color()); // left: neither pressed nor hot
    release(c, outside);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(c->isMouseDown());
}

TEST_F(RibbonControlInput, ExclusionGroupsKeepToStyleGroupAndParent)
{
    // `a` and `b` agree in style, group number and parent, the three things that make an exclusion
    // group. `box`, `other` and `stranger` each differ from them in one of these.
    TrRibbonControl *a = make(rctRadioButton, rcdLeftRight, 99);
    TrRibbonControl *b = make(rctRadioButton, rcdLeftRight, 99);
    TrRibbonControl *box = make(rctCheckBox, rcdLeftRight, 99);
    TrRibbonControl *other = make(rctRadioButton, rcdLeftRight, 98);
    auto *otherGroup = new TrRibbonGroup(QStringLiteral("Other"), host.get());
    auto *stranger = new TrRibbonControl(otherGroup);
    stranger->setRcStyle(rctRadioButton);
    stranger->setRcGroup(99);

    a->setChecked(true);
    box->setChecked(true);
    other->setChecked(true);
    stranger->setChecked(true);
    // None of the three calls after a->setChecked() may uncheck `a`. This is an ASSERT because the
    // check after the click below would mean nothing if `a` were already off.
    ASSERT_TRUE(a->Checked());

    click(b, centre(b->rect()));
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(box->Checked()) << "another style with the same group number";
    EXPECT_TRUE(other->Checked()) << "another group number";
    EXPECT_TRUE(stranger->Checked()) << "another parent";

    // a radio clicked again stays checked; a check box of group 99 clicked again unchecks itself
    click(b, centre(b->rect()));
    EXPECT_TRUE(b->Checked());
    click(box, centre(box->rect()));
    EXPECT_FALSE(box->Checked());

    // check boxes with drop-down of one group behave as the marker buttons: one checked at a time
    TrRibbonControl *m1 = make(rctCheckBoxDropdown, rcdTopDown, 11);
    TrRibbonControl *m2 = make(rctCheckBoxDropdown, rcdTopDown, 11);
    // setChecked() from code excludes just as a click does.
    m1->setChecked(true);
    m2->setChecked(true);
    EXPECT_FALSE(m1->Checked());
    // group 0 never excludes
    TrRibbonControl *free1 = make(rctCheckButton);
    TrRibbonControl *free2 = make(rctCheckButton);
    free1->setChecked(true);
    free2->setChecked(true);
    EXPECT_TRUE(free1->Checked());
}

TEST_F(RibbonControlInput, HotAreasAndFrame)
{
    TrRibbonControl *dd = make(rctCheckBoxDropdown);
    const lumo::ControlAreas a = dd->areas();
    // The check box drop-down has two separate hot areas: over the image half only that half takes
    // the hot colour, while the caption keeps the plain one.
    moveTo(dd, centre(a.image));
    EXPECT_TRUE(dd->isHotImage());
    EXPECT_FALSE(dd->isHotCaption());
    QImage img = dd->grab().toImage();
    EXPECT_EQ(img.pixelColor(a.image.left() + 3, a.image.top() + 3), dd->HotColor());
    EXPECT_EQ(img.pixelColor(a.caption.left() + 3, a.caption.bottom() - 1), dd->Color());
    EXPECT_EQ(img.pixelColor(0, 0), dd->DownColor()); // the frame of a hot control
    moveTo(dd, centre(a.caption));
    EXPECT_FALSE(dd->isHotImage());
    EXPECT_TRUE(dd->isHotCaption());

    // one hot area for the other styles; a disabled control is never hot
    TrRibbonControl *button = make(rctButton);
    moveTo(button, centre(button->areas().image));
    EXPECT_TRUE(button->isHotImage() && button->isHotCaption());
    img = button->grab().toImage();
    EXPECT_EQ(img.pixelColor(button->areas().caption.left() + 3, button->height() - 3), button->HotColor());
    // The pointer leaves first, so a hot state found below could only come from the move over the
    // disabled control.
    moveTo(button, QPoint(-5, -5));
    button->setEnabled(false);
    moveTo(button, centre(button->rect()));
    EXPECT_FALSE(button->isHotImage());
    EXPECT_EQ(pixel(button, QPoint(0, 0)), button->Color());

    // a checked check button draws pressed and framed
    TrRibbonControl *cb = make(rctCheckButton);
    cb->setChecked(true);
    img = cb->grab().toImage();
    EXPECT_EQ(img.pixelColor(4, 4), cb->DownColor());
}

TEST_F(RibbonControlInput, DropMarkFollowsTheCaptionLines)
{
    TrRibbonControl *c = make(rctDropdown);
    c->setFontColor(Qt::black);
    c->setCaption(QStringLiteral("Open"));
    ASSERT_FALSE(c->captionUsesTwoLines());
    // The mark is a triangle in the font colour, measured from this origin: its first row at y 4
    // covers x 3 to 9, its last row at y 7 is the single pixel at x 6.
    QPoint o = lumo::dropMarkOrigin(c->areas().caption, false);
    QImage img = c->grab().toImage();
    EXPECT_EQ(img.pixelColor(o + QPoint(6, 7)), QColor(Qt::black)); // the single pixel of the last row
    EXPECT_EQ(img.pixelColor(o + QPoint(3, 4)), QColor(Qt::black)); // the first row starts here
    EXPECT_EQ(img.pixelColor(o + QPoint(2, 4)), c->Color());        // and not before
    EXPECT_EQ(img.pixelColor(o + QPoint(10, 4)), c->Color());       // 7 pixels wide

    c->setCaption(QStringLiteral("Start distance value"));
    ASSERT_TRUE(c->captionUsesTwoLines());
    // Areas and origin are asked for again because the new caption changes them. With two lines
    // the mark moves to the right edge, to x 44 in a 60-pixel control.
    o = lumo::dropMarkOrigin(c->areas().caption, true);
    img = c->grab().toImage();
    EXPECT_EQ(img.pixelColor(o + QPoint(6, 7)), QColor(Qt::black));
    EXPECT_EQ(o.x(), c->width() - 16);
}

TEST_F(RibbonControlInput, SpaceKeyClicksAndCheckGlyphShowsState)
{
    TrRibbonControl *box = make(rctCheckBox, rcdLeftRight);
    box->resize(161, 26);
    int clicks = 0;
    QObject::connect(box, &TrRibbonControl::clicked, box, [&clicks] { ++clicks; });
    // Only the key press is sent, so the click has to come from the press and not wait for a
    // release.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(box, &space);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 1);
    // the 13 x 13 glyph is centred in the 20-pixel image area; the middle of a checked box carries the mark
    const QImage on = box->grab().toImage();
    box->setChecked(false);
    const QImage off = box->grab().toImage();
    // (20 - 13) / 2 gives x 3 and (26 - 13) / 2 gives y 6 in integer division, so the glyph covers
    // rows 6 to 18.
    const QRect glyph(3, (26 - 13) / 2, 13, 13);
    int differing = 0;
    for (int y = glyph.top(); y <= glyph.bottom(); ++y)
        for (int x = glyph.left(); x <= glyph.right(); ++x)
            differing += on.pixelColor(x, y) != off.pixelColor(x, y);
    EXPECT_GT(differing, 5);
    EXPECT_EQ(on.pixelColor(glyph.topLeft()), off.pixelColor(glyph.topLeft())); // the border stays
}

TEST_F(RibbonControlInput, HostedSpinEditSitsAtTheRightAndTakesInput)
{
    TrRibbonControl *c = make(rctControl, rcdLeftRight);
    c->setCaption(QStringLiteral("Reference level"));
    c->resize(220, 26);
    QFont font = c->font();
    font.setPixelSize(11); // the main window's font height
    c->setFont(font);
    // Made without a parent: setHostedControl() makes the control its Qt parent, which then owns
    // it.
    auto *edit = new TrFloatSpinEdit;
    edit->resize(100, 22);
    c->setHostedControl(edit);
    group->alignControls();
    EXPECT_EQ(edit->parentWidget(), c);
    // right() is the last column inside, so 3 pixels stay free: in a 220-pixel control the edit
    // covers columns 117 to 216.
    EXPECT_EQ(edit->geometry().right(), c->width() - 4);
    EXPECT_EQ(edit->width(), 100);
    EXPECT_TRUE(c->rect().contains(edit->geometry()));
    EXPECT_TRUE(edit->isVisible());
    // hosted controls never change colour
    moveTo(c, QPoint(5, 5));
    EXPECT_EQ(pixel(c, QPoint(2, 2)), c->Color());
    edit->setValue(1.5);
    EXPECT_DOUBLE_EQ(edit->Value(), 1.5);
    // the control follows a resize: the edit stays anchored right
    c->resize(300, 26);
    EXPECT_EQ(edit->geometry().right(), c->width() - 4);
}

TEST_F(RibbonControlInput, ImageComesFromTheHotListWhileHotOrChecked)
{
    lumo::ImageList normal(QSize(32, 32)), hot(QSize(32, 32));
    QPixmap red(32, 32), green(32, 32);
    red.fill(Qt::red);
    green.fill(Qt::green);
    normal.add(red);
    hot.add(green);
    TrRibbonControl *c = make(rctCheckButton);
    c->setImageList(&normal);
    c->setImageIndex(0);
    const QPoint mid = c->areas().image.center();
    EXPECT_EQ(pixel(c, mid), QColor(Qt::red));
    // A hot list alone changes nothing; the control must be hot or checked to draw from it.
    c->setHotImageList(&hot);
    EXPECT_EQ(pixel(c, mid), QColor(Qt::red));
    moveTo(c, mid);
    EXPECT_EQ(pixel(c, mid), QColor(Qt::green));
    // The pointer leaves first, so the green image can only come from the checked state.
    moveTo(c, QPoint(-4, -4));
    c->setChecked(true);
    EXPECT_EQ(pixel(c, mid), QColor(Qt::green));
    // an index outside the list draws nothing and does not fail
    c->setImageIndex(5);
    // The control is still checked, so the pressed fill is what remains without an image.
    EXPECT_EQ(pixel(c, mid), c->DownColor());
    // a disabled control shows its image greyed
    c->setChecked(false);
    c->setImageIndex(0);
    c->setEnabled(false);
    const QColor grey = pixel(c, mid);
    EXPECT_NE(grey, QColor(Qt::red));
    EXPECT_EQ(grey.red(), grey.green());
}
