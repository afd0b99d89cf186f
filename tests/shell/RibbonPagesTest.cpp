/*
 * Builds the main ribbon in a real window and checks the outcome: page and group captions, control
 * geometry, exclusive buttons and the ranges of the hosted number edits. The fixture calls
 * buildRibbonPages, lays the window out and shows its tabs, and its tests then read the controls
 * through the returned MainRibbon. The caption test builds a ribbon of its own, because its
 * translation has to be in place before the pages are made.
 */
#include "shell/RibbonPages.h"

#include "controls/ImageList.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonGroup.h"
#include "controls/TrRibbonPage.h"
#include "support/TestTranslation.h"

#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

struct RibbonFixture : ::testing::Test {
    QWidget window;
    ImageList small{QSize(16, 16)};
    ImageList large{QSize(32, 32)};
    ImageList markers{QSize(32, 32)};
    // The window owns the ribbon as its Qt parent, so nothing here deletes it.
    TrRibbon *ribbon = new TrRibbon(&window);
    MainRibbon m;

    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(ribbon);
        layout->addStretch();
        m = buildRibbonPages(ribbon, {&small, &large, &markers});
        window.resize(1249, 300);
        window.show();
        // Tabs 0 to 3 each become current at least once, with events run in between, so that
        // pending layout work is done before positions are read. The walk ends on tab 1, Home.
        for (int tab : {1, 2, 0, 3, 1}) {
            ribbon->setTabIndex(tab);
            QApplication::processEvents();
        }
        QApplication::processEvents();
    }
};

TEST_F(RibbonFixture, PagesHoldTheirGroupsInTabOrder)
{
    const struct {
        int tab;
        const char *caption;
        std::vector<const char *> groups;
    } pages[] = {
        {0, "File", {"File", "Print", "Report"}},
        {1, "Home", {"Scale", "View", "Mode", "Edit", "Compare"}},
        {2, "Marker", {"Marker", "Peak", "Edit"}},
        {3, "Setting", {"Settings", "Window"}},
    };
    for (const auto &p : pages) {
        TrRibbonPage *page = ribbon->page(p.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Caption(), p.caption);
        const auto groups = page->groups();
        // The sizes must match before the loop, since it indexes both lists with the same i.
        ASSERT_EQ(groups.size(), p.groups.size()) << p.caption;
        for (std::size_t i = 0; i < groups.size(); ++i)
            EXPECT_EQ(groups[i]->Caption(), p.groups[i]) << p.caption;
    }
}

TEST_F(RibbonFixture, ScaleEditsStackInThreeRowsBesideAutoScale)
{
    const TrRibbonControl *rows[] = {m.rcRefLev, m.rcScale, m.rcStartPos};
    for (int i = 0; i < 3; ++i) {
        // Rows start at y 1, 27 and 53 and are 26 high, so each begins exactly where the one above
        // ends.
        EXPECT_EQ(rows[i]->y(), 1 + 26 * i);
        EXPECT_EQ(rows[i]->height(), 26);
        EXPECT_EQ(rows[i]->x(), rows[0]->x());
        EXPECT_GE(rows[i]->x(), m.rcAutoscale->x() + m.rcAutoscale->width());
    }
    const TrRibbonControl *view[] = {m.rcLimit, m.rcInformation, m.rcMarkerTable};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(view[i]->y(), 1 + 26 * i);
    EXPECT_EQ(m.rcAutoscale->size(), QSize(60, 80));
}

TEST(RibbonMarkerButtons, CaptionsComeThroughTheTranslation)
{
    // Must outlive the build and the checks below; the fixture's SetUp would already have made the
    // captions by the time a test body could install it.
    const test::TestTranslation translation({{"MarkerCaption", "M%1", QStringLiteral("Marker %1")}});
    QWidget window;
    ImageList small{QSize(16, 16)};
    ImageList large{QSize(32, 32)};
    ImageList markers{QSize(32, 32)};
    const MainRibbon m = buildRibbonPages(new TrRibbon(&window), {&small, &large, &markers});
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(m.rcM[std::size_t(n - 1)]->Caption(), QStringLiteral("Marker %1").arg(n));
}

TEST_F(RibbonFixture, MarkerButtonsStandSixtyApartAndExcludeEachOther)
{
    for (int n = 1; n <= 15; ++n) {
        // Marker numbers and tags count from 1 but the array from 0: marker 7 is rcM[6], 360
        // pixels right of marker 1.
        const TrRibbonControl *c = m.rcM[std::size_t(n - 1)];
        EXPECT_EQ(c->x() - m.rcM[0]->x(), 60 * (n - 1));
        EXPECT_EQ(c->Tag(), n);
        EXPECT_EQ(c->Caption(), QStringLiteral("M%1").arg(n));
        EXPECT_EQ(c->ImageIndex(), normalMarkerImage(n));
    }
    // Clicks marker 3, then marker 7; the second click must release the first, leaving 7 alone
    // checked.
    m.rcM[2]->Click();
    m.rcM[6]->Click();
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(m.rcM[std::size_t(n - 1)]->Checked(), n == 7) << n;

    EXPECT_TRUE(m.rcVSWR->Checked());
    m.rcRL->Click();
    EXPECT_TRUE(m.rcRL->Checked());
    EXPECT_FALSE(m.rcVSWR->Checked());
    EXPECT_FALSE(m.rcLimit->Checked()) << "check boxes are in no group";

    // Still disabled although a marker was chosen above.
    for (const TrRibbonControl *c : {m.rcMPeak, m.rcMPeakPrev, m.rcMPeakNext})
        EXPECT_FALSE(c->isEnabled());
    EXPECT_EQ(m.btnCasecade->Tag(), 0);
    EXPECT_EQ(m.btnHorizontal->Tag(), 1);
    EXPECT_EQ(m.btnVertical->Tag(), 2);
}

TEST_F(RibbonFixture, HostedSpinEditsKeepTheirRanges)
{
    // Out-of-range values are pulled to the nearest bound, not refused: a scale of 0 shows 0.01
    // and 5000 shows 1000. The reference level takes 1e6 unchanged.
    const struct {
        TrFloatSpinEdit *edit;
        double set;
        double shown;
    } cases[] = {
        {m.seScale, 0, 0.01},     {m.seScale, 5000, 1000},      {m.seScale, 2.5, 2.5},
        {m.seStartPos, -3, 0},    {m.seStartPos, 20000, 10000}, {m.seRefLevel, -45.5, -45.5},
        {m.seRefLevel, 1e6, 1e6}, {m.seLimit, -120, -120},
    };
    for (const auto &c : cases) {
        c.edit->setValue(c.set);
        EXPECT_DOUBLE_EQ(c.edit->Value(), c.shown) << c.edit->objectName().toStdString() << " " << c.set;
    }
    EXPECT_DOUBLE_EQ(m.seScale->Increment(), 0.01);
    EXPECT_DOUBLE_EQ(m.seLimit->Increment(), 0.1);
    // The edit sits inside its ribbon control as a child widget, so it moves and hides with it.
    EXPECT_EQ(m.seLimit->parentWidget(), m.rcLimit);
}

} // namespace
