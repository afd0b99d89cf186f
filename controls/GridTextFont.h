#pragma once
// The font in which a grid draws its cell texts, for sizing its columns to them.
#include <QFont>

class TrCustomNeoGrid;

namespace lumo {

// grid's own face, at its look's fixed size when it has one.
QFont gridTextFont(const TrCustomNeoGrid &grid);

} // namespace lumo
