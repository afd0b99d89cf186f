#include "support/TestSupport.h"

#include <QFile>

namespace lumo::test {

QString sourcePath(const QString &relative)
{
    return QStringLiteral(LUMO_SOURCE_DIR) + QLatin1Char('/') + relative;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace lumo::test
