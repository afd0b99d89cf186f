/*
 * Converts by way of UTF-8 in both directions, so the code page table is kept in one place and
 * Qt's locale-dependent conversions play no part in the result.
 */
#include "platform/CodePage.h"

#include "measurement/Windows1252.h"

namespace lumo {

QString fromAnsi(const QByteArray &bytes)
{
    const std::string utf8 = windows1252ToUtf8(std::string_view(bytes.constData(), bytes.size()));
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QByteArray toAnsi(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string ansi = utf8ToWindows1252(std::string_view(utf8.constData(), utf8.size()));
    return QByteArray(ansi.data(), static_cast<qsizetype>(ansi.size()));
}

} // namespace lumo
