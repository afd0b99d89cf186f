#include "shell/WindowArrangement.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// The places cover the area exactly: total area matches and no two overlap.
void expectTiling(const QRect &area, const QList<QRect> &rects)
{
    qint64 covered = 0;
    for (int i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(area.contains(rects[i])) << i;
        covered += qint64(rects[i].width()) * rects[i].height();
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
    }
    EXPECT_EQ(covered, qint64(area.width()) * area.height());
}

TEST(WindowArrangement, TilesCoverTheAreaInRowsOrColumns)
{
    const QRect area(0, 0, 1000, 601);
    for (int count = 1; count <= 11; ++count) {
        for (TileMode mode : {TileMode::Horizontal, TileMode::Vertical}) {
            const QList<QRect> rects = tileRects(area, count, mode);
            ASSERT_EQ(rects.size(), count);
            expectTiling(area, rects);
        }
    }
}

TEST(WindowArrangement, ThreeWindowsStackOrStandSideBySide)
{
    const QRect area(10, 20, 900, 600);
    const QList<QRect> horizontal = tileRects(area, 3, TileMode::Horizontal);
    const QList<QRect> vertical = tileRects(area, 3, TileMode::Vertical);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(horizontal[i], QRect(10, 20 + 200 * i, 900, 200));
        EXPECT_EQ(vertical[i], QRect(10 + 300 * i, 20, 300, 600));
    }
    // Five windows horizontally: three rows, the later rows taking the extra window.
    const QList<QRect> five = tileRects(QRect(0, 0, 600, 300), 5, TileMode::Horizontal);
    EXPECT_EQ(five[0], QRect(0, 0, 600, 100));
    EXPECT_EQ(five[1], QRect(0, 100, 300, 100));
    EXPECT_EQ(five[4], QRect(300, 200, 300, 100));
    EXPECT_TRUE(tileRects(area, 0, TileMode::Vertical).isEmpty());
}

TEST(WindowArrangement, NewWindowsStepDownAndStartOverAtTheCorner)
{
    const QSize area(400, 300);
    const QSize window(300, 200); // room for 100 / 26 = 3 steps, so four places
    const int expected[] = {0, 26, 52, 78, 0, 26};
    for (int count = 0; count < 6; ++count)
        EXPECT_EQ(lumo::newWindowPosition(area, window, count), QPoint(expected[count], expected[count]))
            << count;
    EXPECT_EQ(lumo::newWindowPosition(QSize(100, 100), window, 3), QPoint(0, 0)); // larger than the area
}

TEST(WindowArrangement, CascadeStepsOneSizeThroughTheArea)
{
    const QRect area(0, 0, 900, 600);
    const QList<QRect> three = lumo::cascadeRects(area, 3);
    ASSERT_EQ(three.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(three[i], QRect(26 * i, 26 * i, 900 - 52, 600 - 52)) << i;
    // Many windows: room for eight steps, and the steps start over before leaving the area.
    const QList<QRect> many = lumo::cascadeRects(area, 20);
    for (const QRect &r : many) {
        EXPECT_EQ(r.size(), QSize(900 - 7 * 26, 600 - 7 * 26));
        EXPECT_TRUE(area.contains(r)) << r.x();
    }
    EXPECT_EQ(many[0].topLeft(), QPoint(0, 0));
    EXPECT_EQ(many[7].topLeft(), QPoint(7 * 26, 7 * 26));
    EXPECT_EQ(many[8].topLeft(), QPoint(0, 0));
    // A small area: never less than two thirds of it.
    EXPECT_EQ(lumo::cascadeRects(QRect(0, 0, 150, 120), 3)[0].size(), QSize(100, 80));
    EXPECT_TRUE(lumo::cascadeRects(area, 0).isEmpty());
}

} // namespace
