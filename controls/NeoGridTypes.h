#pragma once
// Records of the owner-drawn grid: cell kinds, one cell, one column or row, and the drawing settings.
#include <QColor>
#include <QString>
#include <QVariant>
#include <Qt>
#include <cstdint>

enum TrGridDataCellType {
    gdctNone,
    gdctText,
    gdctProgress,
    gdctButton,
    gdctCheckButton,
    gdctCheckBox,
    gdctCombobox,
    gdctComboboxEdit,
    gdctDropdownControl,
    gdctRadioButton,
    gdctEditbox,
    gdctFixed,
    gdctCustomDrawer,
    gdctOwnerDraw,
    gdctEditboxNumeric,
    gdctEditboxInt,
    gdctEditboxFloat,
};

// How a column or row takes part in stretching.
enum TrGridElementSizeMode {
    geiszDefault, // stretchable
    geiszFixed,   // never stretched
    geiszMinSize, // stretchable, but never below fSizeMin
};

enum TrGridDrawInfoStretchMode {
    gdismNone,
    gdismWidth,
    gdismHeight,
    gdismBoth,
    gdismWidthMinHeight,
    gdismMinWidthHeight,
    gdismMinWidth,
};

// Where the grid's font size comes from.
enum TrGridDrawInfoFontSizeMode {
    gdifsmControl, // the control's own font
    gdifsmFixed,   // the control's font family at FontSize points
};

// Face of the cells in fixed rows and columns.
enum TrGridDrawInfoFixedCellStyle {
    gdifcsNone,         // a plain fill in the fixed back colour
    gdifcsGradient,     // light at the top, the fixed back colour at the bottom
    gdifcsGradientDown, // the fixed back colour at the top, light at the bottom
    gdifcsBlack,        // dark face, light text
    gdifcsWhite,        // white face
};

// Height of the in-place editors.
enum TrGridInplaceSizeMode {
    gdicsmDefault,    // the editor's own preferred height, centred on the cell
    gdicsmCellHeight, // exactly the cell's height
};

struct TrGridDataCell {
    TrGridDataCellType fCellType = gdctText;
    QColor fBackColor = Qt::white;
    QColor fFontColor = Qt::black;
    int fImgIndex = -1; // index into the grid's image list, -1 for none
    QString fStr;
    bool fEnable = true;
    bool fDown = false;
    Qt::Alignment fAlignment = Qt::AlignHCenter;
    Qt::Alignment fVAlignment = Qt::AlignVCenter;
    Qt::Edges fBorder = Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;
    // Owner of a merged block: the block's extra columns and rows. Covered cell: its distance to the owner.
    std::uint16_t fHSpan = 0;
    std::uint16_t fVSpan = 0;
    bool bMergedCell = false; // covered by another cell
    bool bMultiLine = false;
    bool bCellisSelectable = true;
    bool bCellisSelected = false;
    int fTag = 0;
    QVariant Data;
};

struct TrGridElementInfo {
    bool bVisible = true;
    int fSize = 0;    // set size
    int fSizeMin = 0; // lower bound in geiszMinSize
    int fSpc = 0;     // extra space before the element
    TrGridElementSizeMode fSizeMode = geiszDefault;
    int fPos1 = 0; // start in content pixels, after layout
    int fPos2 = 0; // end (exclusive) in content pixels, after layout
};

struct TrGridDrawInfo {
    int OuterMargin = 0;
    int BoundarySize = 0;
    QColor BoundaryColor = Qt::white;
    QColor BorderColor = QColor(0xC0, 0xC0, 0xC0); // outer frame and cell lines
    int BorderSize = 1;                            // outer frame
    int CellBorderSize = 1;                        // lines between cells
    QColor CellFixedFontColor = Qt::black;
    QColor CellFixedBackColor = QColor(0xF0, 0xF0, 0xF0);
    bool CellFixedBold = true;
    QColor CellFontColor = Qt::black;
    QColor CellBackColor = Qt::white;
    QColor CellSelectedFontColor = Qt::white;
    QColor CellSelectedBackColor = QColor(0x00, 0x78, 0xD7);
    TrGridDrawInfoStretchMode StretchMode = gdismNone;
    TrGridDrawInfoFontSizeMode FontSizeMode = gdifsmControl;
    int FontSize = 9;
    TrGridDrawInfoFixedCellStyle FixedCellStyle = gdifcsNone;
    QColor EnabledColor = Qt::black;                 // text of enabled buttons and drop-downs
    QColor DisabledColor = QColor(0x80, 0x80, 0x80); // text of disabled cells
    TrGridInplaceSizeMode InplaceCtrlSizeMode = gdicsmDefault;

    bool operator==(const TrGridDrawInfo &) const = default;
};
