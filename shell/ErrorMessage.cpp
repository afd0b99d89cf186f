/*
 * Joins a path's file name and a reason into one line of error detail.
 */
#include "shell/ErrorMessage.h"

#include <QFileInfo>

namespace lumo {

QString fileAndReason(const QString &path, const QString &reason)
{
    QString name = QFileInfo(path).fileName();
    // A path ending in a slash has no file name and is shown whole.
    if (name.isEmpty())
        name = path;
    return name + QStringLiteral(": ") + reason;
}

} // namespace lumo
