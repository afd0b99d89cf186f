/*
 * Turns sizes and present positions into rectangles and scroll offsets, working from the arguments
 * alone. The tab row is cut from both ends: buttons from the right, the file menu from the left,
 * and the tabs share what lies between once shrinkTabWidths has trimmed them. A group is walked
 * from left to right and packed into columns with a running x, y and column width. The remaining
 * functions place the areas of one control or work out how far a page is scrolled.
 */
#include "controls/RibbonLayout.h"

#include <algorithm>
#include <numeric>

namespace lumo {

void shrinkTabWidths(std::vector<int> &widths, int available)
{
    // The walk starts at index size() - 1, which needs at least one tab.
    if (widths.empty())
        return;
    long total = std::accumulate(widths.begin(), widths.end(), 0L);
    std::size_t i = widths.size() - 1;
    std::size_t zeroRun = 0; // tabs at 0 seen in a row: all of them means nothing is left to take
    // Widths 30, 20 and 10 with 58 available lose one pixel from the third tab and one from the
    // second: 30, 19 and 9.
    while (total > available && zeroRun < widths.size()) {
        if (widths[i] > 0) {
            --widths[i];
            --total;
            zeroRun = 0;
        } else {
            ++zeroRun;
        }
        i = (i == 0) ? widths.size() - 1 : i - 1;
    }
}

TabRowLayout layoutTabRow(const TabRowInput &in)
{
    TabRowLayout out;
    const int h = in.tabHeight;
    int right = in.width;
    auto takeButton = [&](QRect &r) {
        r = QRect(right - in.buttonWidth, 0, in.buttonWidth, h);
        right -= in.buttonWidth;
    };
    if (in.mdiButtons) {
        takeButton(out.close);
        takeButton(out.restore);
        takeButton(out.minimize);
    }
    takeButton(out.collapse);

    int x = 0;
    // A caption width of 0 still gets a tab of 24 pixels; only a negative width hides it.
    if (in.fileMenuWidth >= 0) {
        out.fileMenu = QRect(0, 0, in.fileMenuWidth + 24, h);
        x = out.fileMenu.right() + 1;
    }
    std::vector<int> widths;
    widths.reserve(in.captionWidths.size());
    for (int w : in.captionWidths)
        widths.push_back(w + 24);
    // right is now the left edge of the collapse button. With width 400, buttons of 40, no window
    // buttons and a file menu caption of 30, x is 54 and the tabs share 360 - 54 = 306 pixels.
    shrinkTabWidths(widths, std::max(0, right - x));
    for (int w : widths) {
        out.tabs.emplace_back(x, 0, w, h);
        x += w;
    }
    return out;
}

GroupLayout layoutGroup(const std::vector<GroupItem> &items, int clientHeight, int captionHeight,
                        int textHeight, bool alignCenter)
{
    GroupLayout out;
    const int H = clientHeight - captionHeight - 2;
    int r = H / 3;
    // Heights of 94 and 18 give H 74 and rows of 24. Rows too low for the text become one row of
    // height H, so a column then holds a single control.
    if (r < textHeight)
        r = H;
    out.height = H;
    out.rowHeight = r;
    out.rects.resize(items.size());

    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Only indices are sorted, so rects keeps the input order; items at the same position stay in
    // their relative order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (items[a].left != items[b].left)
            return items[a].left < items[b].left;
        return items[a].top < items[b].top;
    });

    int x = 1, y = 1, w = 0;
    std::vector<std::size_t> column; // items of the current column
    bool columnIsRows = false;
    bool prevFull = false;
    bool prevLineBreak = false;
    bool first = true;

    auto centreColumn = [&]() {
        if (!alignCenter || !columnIsRows)
            return;
        // With r 24, two rows at 1 and 25 move to 9 and 41, leaving gaps of 8 around them; a
        // single row moves down to the middle one.
        if (column.size() == 2) {
            out.rects[column[0]].translate(0, r / 3);
            out.rects[column[1]].translate(0, 2 * (r / 3));
        } else if (column.size() == 1) {
            out.rects[column[0]].translate(0, r);
        }
    };
    auto startColumn = [&]() {
        centreColumn();
        column.clear();
    };

    for (std::size_t idx : order) {
        const GroupItem &it = items[idx];
        const bool full = !it.ribbonControl || it.topDown;
        const bool kindChanged = !first && full != prevFull;
        // For the first item w is still 0, so x stays at 1 even when a column is started here.
        if (full || (!first && prevLineBreak) || kindChanged) {
            startColumn();
            x += w;
            y = 1;
        }
        out.rects[idx] = QRect(x, y, it.width, full ? H : r);
        if (it.width > w || full || kindChanged || first)
            w = it.width;
        column.push_back(idx);
        columnIsRows = !full;
        if (y + 2 * r > H) {
            // the column is full: the next control starts the next one
            column.clear();
            x += w;
            // x has already passed this column; a width of 0 keeps startColumn's caller from
            // adding it a second time.
            w = 0;
            y = 1;
        } else {
            y += r;
        }
        prevFull = full;
        if (it.ribbonControl)
            prevLineBreak = it.lineBreak;
        first = false;
    }
    out.width = x + w + 2;
    return out;
}

int clampGroupOffset(int offset, int clientWidth, int totalWidth)
{
    // Offset -100 with 500 pixels of groups in a 450 pixel page ends at 400, so the offset becomes
    // -50.
    if (offset < 0 && offset + totalWidth < clientWidth)
        offset = std::min(0, clientWidth - totalWidth);
    return offset;
}

bool leftScrollVisible(int offset)
{
    return offset != 0;
}

bool rightScrollVisible(int offset, int clientWidth, int totalWidth)
{
    return clientWidth + std::abs(offset) < totalWidth;
}

int scrollGroupOffset(TrRibbonScrollDirection dir, int offset, int clientWidth, int totalWidth)
{
    if (totalWidth <= clientWidth)
        return offset;
    // A click jumps right to one end of the page instead of moving by a step.
    return dir == rsdRight ? clientWidth - totalWidth : 0;
}

ControlAreas controlAreas(const ControlAreaInput &in)
{
    ControlAreas a{in.client, in.client, in.client};
    const QRect c = in.client;
    if (in.direction == rcdLeftRight) {
        if (in.style == rctDropdown) {
            a.caption = QRect(c.right() - 4, c.top(), 5, c.height());
            a.image = QRect(c.left(), c.top(), std::max(0, c.width() - 5), c.height());
        } else {
            int iw = in.hasImageList ? in.imageWidth + 4 : 20;
            // Check boxes and radio buttons keep their image area even with imageDraw off, since
            // their glyph needs the room.
            if (!in.imageDraw && in.style != rctCheckBox && in.style != rctRadioButton)
                iw = 0;
            iw = std::min(iw, c.width());
            a.image = QRect(c.left(), c.top(), iw, c.height());
            a.caption = QRect(c.left() + iw, c.top(), c.width() - iw, c.height());
        }
    } else {
        // Two text lines and a quarter: a text height of 13 gives 26 + 3 = 29 pixels, or the whole
        // client if that is lower.
        const int ch = std::min(c.height(), 2 * in.textHeight + in.textHeight / 4);
        a.caption = QRect(c.left(), c.bottom() + 1 - ch, c.width(), ch);
        a.image = QRect(c.left(), c.top(), c.width(), c.height() - ch);
    }
    return a;
}

QPoint dropMarkOrigin(const QRect &captionArea, bool leftRightOrTwoLines)
{
    // right() and bottom() name the last pixel inside, hence the + 1. This cell touches the right
    // edge and ends 2 pixels above the bottom.
    if (leftRightOrTwoLines)
        return {captionArea.right() + 1 - 16, captionArea.bottom() + 1 - 18};
    return {captionArea.left() + captionArea.width() / 2 - 8, captionArea.bottom() + 1 - 16};
}

} // namespace lumo
