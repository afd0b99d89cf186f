#pragma once
// The geometry of the ribbon as pure functions: tab row, group columns and rows, page scrolling, the areas of
// one control and its drop-down mark. The widgets call these; tests check them without a window.
#include "controls/RibbonTypes.h"

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

namespace lumo {

// ---- tab row ----

struct TabRowInput {
    int width = 0;                  // ribbon width
    int tabHeight = 24;             // row height
    int buttonWidth = 40;           // width of one special button: round(2.5 x small icon width)
    bool mdiButtons = false;        // a maximised child is active and the window buttons are shown
    int fileMenuWidth = -1;         // caption width of the file menu tab, -1 when it is hidden
    std::vector<int> captionWidths; // caption width of each visible tab
};

struct TabRowLayout {
    std::vector<QRect> tabs; // one per caption width, in order
    QRect fileMenu;          // empty when hidden
    QRect collapse;
    QRect minimize, restore, close; // empty without window buttons
};

// Takes one pixel from tab after tab, from the last tab leftwards and round again, until the widths add up to
// at most available; a tab never goes below 0, and the shrinking stops when every tab is 0.
void shrinkTabWidths(std::vector<int> &widths, int available);

TabRowLayout layoutTabRow(const TabRowInput &in);

// ---- group ----

struct GroupItem {
    bool ribbonControl = true; // false: any other widget, always full height
    bool topDown = false;
    bool lineBreak = false; // the next control starts a new column
    int width = 0;
    int left = 0, top = 0; // present position: the order of the walk
};

struct GroupLayout {
    std::vector<QRect> rects; // new geometry of each item, in the input order
    int rowHeight = 0;
    int height = 0; // full control height H
    int width = 0;  // width the controls need: x + w + 2
};

// Places the items into full-height columns and columns of up to three rows. clientHeight is the group
// height, textHeight the height of "H" in the group's font.
GroupLayout layoutGroup(const std::vector<GroupItem> &items, int clientHeight, int captionHeight,
                        int textHeight, bool alignCenter);

// ---- page ----

// The scroll offset after a page resize: a scrolled page (offset below 0) that now leaves room at the right
// scrolls back by that room, never past 0.
int clampGroupOffset(int offset, int clientWidth, int totalWidth);
bool leftScrollVisible(int offset);
bool rightScrollVisible(int offset, int clientWidth, int totalWidth);
// The offset after a click on a scroll button; unchanged when the groups fit.
int scrollGroupOffset(TrRibbonScrollDirection dir, int offset, int clientWidth, int totalWidth);

// ---- control ----

struct ControlAreas {
    QRect image;
    QRect caption;
    QRect drop;
};

struct ControlAreaInput {
    QRect client;
    TrRibbonCtrlDirection direction = rcdTopDown;
    TrRibbonCtrlType style = rctButton;
    bool hasImageList = false;
    int imageWidth = 0;
    bool imageDraw = true;
    int textHeight = 0; // height of "H"
};

ControlAreas controlAreas(const ControlAreaInput &in);

// Top-left corner of the 16 x 16 cell of the drop-down mark; the mark's rows start at (x0 + 3, y0 + 4).
QPoint dropMarkOrigin(const QRect &captionArea, bool leftRightOrTwoLines);

} // namespace lumo
