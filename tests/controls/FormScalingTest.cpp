// Scaling a form to another density: children, fonts and the controls' own settings follow.
#include "controls/TSideToolbar.h"
#include "platform/DpiServices.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Swaps the process's DPI platform for the test and puts it back.
class PlatformSwap {
public:
    explicit PlatformSwap(lumo::DpiPlatform replacement) : m_saved(lumo::dpiPlatform())
    {
        lumo::dpiPlatform() = std::move(replacement);
    }
    ~PlatformSwap() { lumo::dpiPlatform() = m_saved; }

private:
    lumo::DpiPlatform m_saved;
};

} // namespace

TEST(FormScaling, ScaleFormMovesChildrenFontsAndOwnControls)
{
    QWidget form;
    form.resize(400, 300);
    auto *label = new QLabel("x", &form);
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    label->setGeometry(10, 20, 100, 30);
    auto *bar = new TSideToolbar(&form);
    bar->setGeometry(300, 0, 48, 300);

    scaleFormToDPI(&form, 96); // the present density: nothing
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 30));

    scaleFormToDPI(&form, 144);
    EXPECT_EQ(lumo::formPixelsPerInch(&form), 144);
    EXPECT_EQ(form.size(), QSize(600, 450));
    EXPECT_EQ(label->geometry(), QRect(15, 30, 150, 45));
    EXPECT_EQ(label->font().pixelSize(), 18);
    EXPECT_EQ(bar->DrawingInfo()->ItemHeight(), 72);
    EXPECT_EQ(bar->DrawingInfo()->ItemWidth(), 72);
    EXPECT_EQ(bar->ExpandSize(), 192);
    EXPECT_EQ(bar->DrawingInfo()->SymbolFont().pixelSize(), 24);

    // 0 on a platform without the per-window function scales back to 96.
    PlatformSwap none{lumo::DpiPlatform{}};
    scaleFormToDPI(&form, 0);
    EXPECT_EQ(lumo::formPixelsPerInch(&form), 96);
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(bar->DrawingInfo()->ItemHeight(), 48);
}

// Every layout's spacing and margins follow the ratio once, also where an inner layout takes its spacing
// from the layout around it, and a grid keeps its row and column spacings apart.
TEST(FormScaling, NestedLayoutsScaleTheirSpacingOnce)
{
    QWidget form;
    auto *outer = new QVBoxLayout(&form);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(6);
    auto *row = new QHBoxLayout; // spacing taken from outer
    outer->addLayout(row);
    auto *grid = new QGridLayout; // spacing taken from row
    row->addLayout(grid);
    auto *strip = new QGridLayout;
    strip->setHorizontalSpacing(4);
    strip->setVerticalSpacing(2);
    row->addLayout(strip);
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel("x", &form), i, 0);
        strip->addWidget(new QLabel("y", &form), i, i);
    }
    form.resize(300, 200);

    scaleFormToDPI(&form, 192);
    EXPECT_EQ(outer->contentsMargins(), QMargins(20, 20, 20, 20));
    EXPECT_EQ(outer->spacing(), 12);
    EXPECT_EQ(row->spacing(), 12);
    EXPECT_EQ(grid->horizontalSpacing(), 12);
    EXPECT_EQ(grid->verticalSpacing(), 12);
    EXPECT_EQ(strip->horizontalSpacing(), 8);
    EXPECT_EQ(strip->verticalSpacing(), 4);
}
