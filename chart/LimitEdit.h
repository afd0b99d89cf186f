#pragma once
// The edits that show and change a sweep's limit (the ribbon's limit edit, the scale dialog's). A sweep
// without a limit (a Touchstone sweep, a computed distance sweep: the limit is not a number) shows a blank
// box with a hint, and keeps having no limit until the user puts a number into the box.
#include <optional>

class TrFloatSpinEdit;

namespace lumo {

// Lets the edit stay blank and gives it the hint shown while it is.
void prepareLimitEdit(TrFloatSpinEdit &edit);

// Shows a limit: its number, or a blank box when the limit is not a finite number.
void showLimit(TrFloatSpinEdit &edit, float limit);

// The limit after an edit holding `typed` (nothing when the box holds no number) was applied to a sweep
// whose limit is `current`: the typed number; without one, a sweep without a limit keeps none, and a sweep
// with a limit gets 0, as a box that holds no number reads.
float editedLimit(float current, std::optional<double> typed);

// The same, read from the edit.
float editedLimit(float current, const TrFloatSpinEdit &edit);

} // namespace lumo
