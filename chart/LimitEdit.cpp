/*
 * Ties a sweep's limit to an edit box in which blank stands for a limit that is not a finite
 * number.
 */
#include "chart/LimitEdit.h"

#include "controls/TrFloatSpinEdit.h"

#include <QCoreApplication>
#include <cmath>

namespace lumo {

void prepareLimitEdit(TrFloatSpinEdit &edit)
{
    edit.setAllowBlank(true);
    edit.setPlaceholderText(QCoreApplication::translate("LimitEdit", "No limit"));
}

void showLimit(TrFloatSpinEdit &edit, float limit)
{
    edit.setValue(double(limit));
}

float editedLimit(float current, std::optional<double> typed)
{
    if (typed)
        return static_cast<float>(*typed);
    // With no number typed, a limit of 3.5 becomes 0 while NaN stays NaN.
    return std::isfinite(current) ? 0.0f : current;
}

float editedLimit(float current, const TrFloatSpinEdit &edit)
{
    return editedLimit(current, edit.number());
}

} // namespace lumo
