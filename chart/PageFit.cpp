/*
 * Scales an image's size to a page in integer arithmetic, trying the full page height first and
 * the full width second.
 */
#include "chart/PageFit.h"

#include <cstdint>
#include <cstdlib>

namespace lumo {

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t num = static_cast<std::int64_t>(a) * b;
    const std::int64_t den = c;
    const std::int64_t q = num / den;
    const std::int64_t rem = num % den;
    std::int64_t result = q;
    // 7 / 2 leaves q 3 and rem 1; 2 >= 2 holds, giving 4, and -7 / 2 gives -4.
    if (2 * std::llabs(rem) >= std::llabs(den))
        result += ((num < 0) != (den < 0)) ? -1 : 1;
    return static_cast<int>(result);
}

QSize fitToPage(int w, int h, int pageWidth, int pageHeight)
{
    if (w <= 0 || h <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return {};
    const int pw = mulDiv(w, pageHeight, h);
    if (pw < pageWidth)
        return {pw, pageHeight};
    return {pageWidth, mulDiv(h, pageWidth, w)};
}

} // namespace lumo
