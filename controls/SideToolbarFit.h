#pragma once
// How the items of a side toolbar share its length when they do not all fit at their natural size: the
// slots shrink down to two thirds of it, and below that the bar scrolls.
namespace lumo {

struct SideToolbarFit {
    int slot = 0;      // length of one item's slot along the bar
    int scrollMax = 0; // how far the items scroll; 0 when every item shows at once
};

// count visible items of natural slot length in a bar of the given length.
SideToolbarFit fitSideToolbar(int count, int natural, int length);

} // namespace lumo
