#include "support/TestSupport.h"

namespace lumo::test {

QString sourcePath(const QString &relative)
{
    return QStringLiteral(LUMO_SOURCE_DIR) + QLatin1Char('/') + relative;
}

} // namespace lumo::test
