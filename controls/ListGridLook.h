#pragma once

class TrNeoGrid;

namespace lumo {

// The plain list look of the marker table: thin grey cell borders, black text on white, a blue selection,
// a fixed 9-point font, in-place controls as high as their cell, columns and rows stretched to their minimum.
void applyListGridLook(TrNeoGrid *grid);

} // namespace lumo
