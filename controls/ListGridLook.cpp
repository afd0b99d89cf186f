/*
 * Gives a grid a flat list appearance by overwriting part of its drawing settings.
 */
#include "controls/ListGridLook.h"

#include "controls/TrNeoGrid.h"

namespace lumo {

void applyListGridLook(TrNeoGrid *grid)
{
    // Works on a copy of the current settings, so fields not named here keep their values, and the
    // grid receives the changes in one call.
    TrGridDrawInfo info = grid->DrawingInfo();
    info.FontSizeMode = gdifsmFixed;
    info.FontSize = 9;
    info.CellBorderSize = 1;
    info.BorderColor = QColor(0xE0, 0xE0, 0xE0);
    info.CellFixedFontColor = Qt::black;
    info.CellFixedBackColor = Qt::white;
    info.CellFixedBold = false;
    info.CellFontColor = Qt::black;
    info.CellBackColor = Qt::white;
    info.CellSelectedFontColor = Qt::white;
    info.CellSelectedBackColor = QColor(0x00, 0x78, 0xD7);
    info.InplaceCtrlSizeMode = gdicsmCellHeight;
    info.StretchMode = gdismMinWidthHeight;
    grid->setDrawingInfo(info);
}

} // namespace lumo
