#pragma once
// Where a printed chart goes on the page: the whole image, aspect ratio kept, at the page's top left.
#include <QSize>

namespace lumo {

// a * b / c rounded to the nearest integer, halves away from zero, computed without overflow.
int mulDiv(int a, int b, int c);

// Size of an image of w x h fitted into a page of pageWidth x pageHeight: full page height when the
// scaled width fits, else full page width. An empty size when either has no area.
QSize fitToPage(int w, int h, int pageWidth, int pageHeight);

} // namespace lumo
