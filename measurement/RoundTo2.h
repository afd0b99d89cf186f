#pragma once

// Rounds to two decimals (ties to even on the hundredths); magnitudes below 1e-5 become 0.
double roundTo2(double x);
