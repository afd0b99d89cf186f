/*
 * Turns start arguments into the bytes of a copy-data message and such bytes back into paths. The
 * sender joins its arguments and encodes them; the receiver decodes by dwData with copyDataText
 * and then splits the text. Both sides rely on the bar as separator and on little-endian units,
 * whatever the machine's own byte order.
 */
#include "shell/CopyData.h"

#include <QStringDecoder>
#include <QtEndian>

namespace lumo {

namespace {

bool isBlankOrControl(QChar c)
{
    // Covers the space and the control characters below it, but not wider blanks such as U+00A0.
    return c.unicode() <= 0x20;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString fromSystemCodePage(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    // Should the codec be unavailable, Latin-1 differs from it only for the bytes 0x80 to 0x9F.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

} // namespace

QString joinArguments(const QStringList &arguments)
{
    return arguments.join(QLatin1Char('|'));
}

QByteArray utf16Payload(const QString &text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), bytes.data() + 2 * i);
    return bytes;
}

std::optional<QString> copyDataText(const CopyDataMessage &message)
{
    if (message.payload.isEmpty())
        return std::nullopt;
    switch (message.dwData) {
    case CopyDataAnsi:
    case CopyDataAnsiAlt:
        return fromSystemCodePage(message.payload);
    case CopyDataUtf16: {
        // Integer division drops an odd last byte: 7 bytes give 3 units.
        const qsizetype units = message.payload.size() / 2;
        QString text(units, Qt::Uninitialized);
        for (qsizetype i = 0; i < units; ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(message.payload.constData() + 2 * i));
        return text;
    }
    default:
        return std::nullopt;
    }
}

QStringList splitCopyDataPaths(const QString &text)
{
    QStringList paths;
    QString rest = trimBlanks(text);
    qsizetype bar;
    // " a |b|" is first trimmed to "a |b|"; the loop takes "a " with its blank, then "b", and the
    // empty rest adds nothing.
    while ((bar = rest.indexOf(QLatin1Char('|'))) >= 0) {
        const QString path = rest.left(bar);
        rest = trimBlanks(rest.mid(bar + 1));
        if (!path.isEmpty())
            paths << path;
    }
    if (!rest.isEmpty())
        paths << rest;
    return paths;
}

} // namespace lumo
