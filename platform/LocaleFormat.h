#pragma once
// printf-style number formatting and number parsing with the decimal separator of the user's locale.
// Only the separator is taken from the locale: no group separators, ASCII digits and minus sign.
#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

namespace lumo {

// Formats `value` with a printf format holding exactly one floating-point conversion ("%4.2f", "%6.1f",
// "%.3f", "%8.6f", "%g", "%e", may be surrounded by text such as "%6.1f dB"). The decimal point of the
// conversion's output becomes the locale's decimal separator; the surrounding text is kept as is ("%%" is
// a percent sign). Rounding is that of printf: the exact binary value, ties to even.
QString formatFloat(const char *format, double value, const QLocale &locale = QLocale());

// Parses a number written with the locale's decimal separator (no group separators); surrounding blanks are
// allowed. Empty or invalid text gives no value.
std::optional<double> parseFloat(const QString &text, const QLocale &locale = QLocale());

// The general form used by INI files for floats: up to 15 significant digits, shortest form, locale
// separator.
QString formatFloatGeneral(double value, const QLocale &locale = QLocale());

// The locale's decimal separator.
QChar decimalSeparator(const QLocale &locale = QLocale());

// The locale's decimal separator as a single Windows-1252 byte, '.' when it has none.
char ansiDecimalSeparator(const QLocale &locale = QLocale());

} // namespace lumo
