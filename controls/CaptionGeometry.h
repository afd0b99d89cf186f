#pragma once
// Geometry of a chart window's caption bar and frame: where the icon, the quick-access items, the caption
// text and the window buttons go, and which kind of place a point of the window is (the hit-test kinds below
// carry the platform's hit-test codes). All coordinates are the window's own, (0, 0) at its outer top-left
// corner.
#include <QRect>
#include <QSize>

#include <vector>

namespace lumo {

enum class CaptionHit {
    Nowhere = 0,
    Client = 1,
    Caption = 2,
    SysMenu = 3, // the icon
    Menu = 5,
    MinButton = 8,
    MaxButton = 9,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
    Border = 18, // the frame of a window that cannot be sized
    Object = 19, // a quick-access item or the extra command
    Close = 20,
    Help = 21,
};

// Sizes of the caption bar for a small-icon width (16 at 96 dpi): the frame round the window, the caption
// band below the top frame, and the width of a window button (round(2.5 x small-icon width)).
struct CaptionMetrics {
    int smallIcon = 16;
    int frame = 4;
    int band = 26;
    int button = 40;
    int iconCell = 24;
    int separator = 8;
    int chevron = 16;

    int titleHeight() const { return frame + band; }
};
CaptionMetrics captionMetrics(int smallIconWidth);

// One quick-access item as the layout sees it.
struct CaptionItemShape {
    int width = 0;
    bool visible = true;
};

// What the caption bar shows.
struct CaptionShape {
    QSize size;                // the whole window
    bool icon = true;          // the window's icon on the left
    bool closeButton = true;   // the window has a system menu
    bool maxButton = true;     // allowed and not a dialog
    bool minButton = true;     // allowed and not a dialog
    bool helpButton = false;   // a dialog with a help icon
    bool extraCommand = false; // an extra command with a drawing handler
    bool chevron = false;      // the quick-access settings chevron
    bool sizeable = true;      // a sizeable, non-dialog border
    std::vector<CaptionItemShape> items;
};

// The places of the caption bar's parts; empty rectangles for parts that are not shown.
struct CaptionLayout {
    QRect band; // the caption band between the frame's left and right edges
    QRect icon;
    QRect firstSeparator;
    std::vector<QRect> items; // one per item, empty for invisible ones
    QRect lastSeparator;
    QRect chevron;
    QRect extra;
    QRect help;
    QRect min;
    QRect max;
    QRect close;
    QRect text; // what is left between the left parts and the buttons
};

CaptionLayout captionLayout(const CaptionShape &shape, const CaptionMetrics &m);

// The hit-test kind of point p. item is set to the item's index for a quick-access item, -1 otherwise (also
// for the extra command, which answers Object as well).
CaptionHit captionHitTest(const CaptionLayout &layout, const CaptionShape &shape, const CaptionMetrics &m,
                          QPoint p, int *item = nullptr);

// True for the kinds that move or size the window.
bool isFrameHit(CaptionHit hit);

} // namespace lumo
