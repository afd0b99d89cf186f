/*
 * Copies the grid's font and overrides its point size only in fixed mode with a positive size.
 */
#include "controls/GridTextFont.h"

#include "controls/TrCustomNeoGrid.h"

namespace lumo {

QFont gridTextFont(const TrCustomNeoGrid &grid)
{
    QFont f = grid.font();
    const TrGridDrawInfo &info = grid.DrawingInfo();
    if (info.FontSizeMode == gdifsmFixed && info.FontSize > 0)
        f.setPointSize(info.FontSize);
    return f;
}

} // namespace lumo
