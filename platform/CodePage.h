#pragma once
// The system's single-byte "ANSI" code page, which is Windows-1252, to and from QString.
#include <QByteArray>
#include <QString>

namespace lumo {

QString fromAnsi(const QByteArray &bytes);
// Characters without a Windows-1252 byte become '?'.
QByteArray toAnsi(const QString &text);

} // namespace lumo
