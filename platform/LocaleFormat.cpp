#include "platform/LocaleFormat.h"

#include "platform/CodePage.h"

#include <QRegularExpression>

#include <cmath>

namespace lumo {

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

QString formatFloat(const char *format, double value, const QLocale &locale)
{
    static const QRegularExpression conversion(QStringLiteral("%[-+ #0]*\\d*(?:\\.\\d*)?[fFeEgG]"));
    const QString fmt = QString::fromLatin1(format);
    const QRegularExpressionMatch match = conversion.match(fmt);
    if (!match.hasMatch())
        return fmt;
    // QString::asprintf formats in the C locale; only the separator of the number is swapped.
    QString number = QString::asprintf(match.captured(0).toLatin1().constData(), value);
    const QChar separator = decimalSeparator(locale);
    if (separator != QLatin1Char('.'))
        number.replace(QLatin1Char('.'), separator);
    QString result = fmt;
    result.replace(match.capturedStart(0), match.capturedLength(0), number);
    return result.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

std::optional<double> parseFloat(const QString &text, const QLocale &locale)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QChar separator = decimalSeparator(locale);
    // Only one form is accepted: ASCII digits with the locale's separator.
    if (separator != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return std::nullopt;
        t.replace(separator, QLatin1Char('.'));
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString formatFloatGeneral(double value, const QLocale &locale)
{
    QString number = QString::number(value, 'g', 15);
    const QChar separator = decimalSeparator(locale);
    if (separator != QLatin1Char('.'))
        number.replace(QLatin1Char('.'), separator);
    return number;
}

} // namespace lumo
