/*
 * Turns floating-point numbers into text and back, taking only the decimal separator from a
 * QLocale. formatFloat finds the conversion in a printf format, parseConversion breaks it into its
 * parts, and formatConversion writes the number through std::to_chars, so the C library's locale
 * has no influence on the digits. parseFloat goes the other way: it swaps the separator for '.'
 * and reads in the C locale.
 */
#include "platform/LocaleFormat.h"

#include "platform/CodePage.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace lumo {

// A separator that is empty or longer than one UTF-16 unit gives '.', because the callers replace
// single characters.
QChar decimalSeparator(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    return point.size() == 1 ? point.front() : QLatin1Char('.');
}

char ansiDecimalSeparator(const QLocale &locale)
{
    const QByteArray ansi = toAnsi(QString(decimalSeparator(locale)));
    if (ansi.size() != 1 || ansi.front() == '?' || static_cast<unsigned char>(ansi.front()) < 0x20)
        return '.';
    return ansi.front();
}

namespace {

// One printf conversion: flags, width, precision and kind.
struct Conversion {
    bool leftAlign = false, plus = false, space = false, zeroPad = false;
    int width = 0;
    int precision = 6;
    char kind = 'f';
};

// Expects a match of the pattern in formatFloat, so the text starts with '%' and ends with the
// kind letter. "%08.3f" gives zeroPad, width 8, precision 3 and kind 'f'; "%.f" gives precision 0,
// while "%f" keeps the default 6.
Conversion parseConversion(const QString &text)
{
    Conversion c;
    int i = 1; // after '%'
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('-'))
            c.leftAlign = true;
        else if (ch == QLatin1Char('+'))
            c.plus = true;
        else if (ch == QLatin1Char(' '))
            c.space = true;
        else if (ch == QLatin1Char('0'))
            c.zeroPad = true;
        else if (ch != QLatin1Char('#'))
            break;
    }
    int width = 0;
    for (; i < text.size() && text[i].isDigit(); ++i)
        width = std::min(width * 10 + text[i].digitValue(), 1000);
    c.width = width;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        // The cap of 100 keeps the output inside the 512-byte buffer of formatConversion: the
        // largest double has 309 digits before the point, so at most 309 + 1 + 100 = 410
        // characters are needed.
        int precision = 0;
        for (++i; i < text.size() && text[i].isDigit(); ++i)
            precision = std::min(precision * 10 + text[i].digitValue(), 100);
        c.precision = precision;
    }
    c.kind = text.back().toLatin1();
    return c;
}

// The number as printf in the C locale would write it (correct rounding, ties to even).
QString formatConversion(const Conversion &c, double value, QChar separator)
{
    QString body;
    // The sign is taken off here and put back after the digits are made, so that zero padding can
    // go between them. Negative zero keeps its '-', a NaN shows none.
    const bool negative = std::signbit(value) && !std::isnan(value);
    const double magnitude = std::fabs(value);
    const bool upper = c.kind == 'F' || c.kind == 'E' || c.kind == 'G';
    if (std::isnan(value) || std::isinf(value)) {
        body = std::isnan(value) ? QStringLiteral("nan") : QStringLiteral("inf");
    } else {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c.kind)));
        const std::chars_format format = lower == 'e'   ? std::chars_format::scientific
                                         : lower == 'g' ? std::chars_format::general
                                                        : std::chars_format::fixed;
        const int precision = lower == 'g' && c.precision == 0 ? 1 : c.precision;
        std::array<char, 512> buffer{};
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, format, precision);
        body = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
        body.replace(QLatin1Char('.'), separator);
    }
    if (upper)
        body = body.toUpper();
    const QString sign = negative  ? QStringLiteral("-")
                         : c.plus  ? QStringLiteral("+")
                         : c.space ? QStringLiteral(" ")
                                   : QString();
    // For -3.14159 with "%07.2f" the sign is "-" and the body "3.14", so pad is 7 - 1 - 4 = 2 and
    // the result "-003.14". A number wider than the width is not cut.
    const qsizetype pad = std::max<qsizetype>(0, c.width - sign.size() - body.size());
    if (c.leftAlign)
        return sign + body + QString(pad, QLatin1Char(' '));
    if (c.zeroPad && std::isfinite(value))
        return sign + QString(pad, QLatin1Char('0')) + body;
    return QString(pad, QLatin1Char(' ')) + sign + body;
}

} // namespace

QString formatFloat(const char *format, double value, const QLocale &locale)
{
    static const QRegularExpression conversion(QStringLiteral("%[-+ #0]*\\d*(?:\\.\\d*)?[fFeEgG]"));
    const QString fmt = QString::fromLatin1(format);
    const QRegularExpressionMatch match = conversion.match(fmt);
    if (!match.hasMatch())
        return QString(fmt).replace(QStringLiteral("%%"), QStringLiteral("%"));
    const QString number =
        formatConversion(parseConversion(match.captured(0)), value, decimalSeparator(locale));
    QString before = fmt.left(match.capturedStart(0));
    QString after = fmt.mid(match.capturedEnd(0));
    before.replace(QStringLiteral("%%"), QStringLiteral("%"));
    after.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return before + number + after;
}

std::optional<double> parseFloat(const QString &text, const QLocale &locale)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QChar separator = decimalSeparator(locale);
    // Only one form is accepted: ASCII digits with the locale's separator.
    if (separator != QLatin1Char('.')) {
        // With ',' as the separator, "1,5" becomes "1.5" and is read, while "1.5" itself is
        // refused.
        if (t.contains(QLatin1Char('.')))
            return std::nullopt;
        t.replace(separator, QLatin1Char('.'));
    }
    QLocale c = QLocale::c();
    // In the C locale ',' groups digits, so without this option "1,234" could be read as 1234.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString formatFloatGeneral(double value, const QLocale &locale)
{
    // Fifteen digits hide binary noise: the sum of 0.1 and 0.2 is written as 0.3.
    QString number = QString::number(value, 'g', 15);
    const QChar separator = decimalSeparator(locale);
    if (separator != QLatin1Char('.'))
        number.replace(QLatin1Char('.'), separator);
    return number;
}

} // namespace lumo
