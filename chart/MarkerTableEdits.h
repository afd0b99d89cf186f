#pragma once
// What the marker table window does with typed text: the bounds of a typed position, the position a typed
// text gives, the reference a chosen item gives, and the text a position cell shows.
#include "chart/MarkerMath.h"
#include "measurement/TLVDataMarker2.h"

#include <QString>

#include <optional>

namespace lumo {

// The positions a typed value is bounded to: the shown distances S ... D of a distance sweep (positions
// count from the start of the cable), otherwise the sweep's frequencies, both ends rounded to two decimals.
ValueRange typedPositionRange(const SweepGeometry &g);

// The position typed text gives: the number in the user's locale form (the present position when the text
// holds none), raised to range.lo, then lowered to range.hi, then rounded to two decimals.
double typedPosition(const QString &text, ValueRange range, double present);

// The reference marker a reference cell names ("M3" gives 3): the text after its first character as an
// integer; empty when that is no integer.
std::optional<int> referenceFromCell(const QString &text);

// Gives a marker that is on and never had a position its first one: the middle of the shown range (the
// sweep's centre frequency). Other sweep kinds keep the position; a marker with a position keeps it.
void giveFirstPosition(TLVDataMarker2 &marker, const SweepGeometry &g);

// A position as its cell shows it: rounded to two decimals, two decimals in the user's locale form.
QString positionText(double position);

} // namespace lumo
