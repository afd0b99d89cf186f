#pragma once
// Turning dropped files and folders into the measurement files to open.
#include <QString>
#include <QStringList>

namespace lumo {

// Appends every file below folder, descending depth first into each sub-folder whose name does not begin with
// "." as it is met. Hidden and system entries count. A folder that cannot be read adds nothing; a folder
// reached a second time through a link is not searched again.
void collectFiles(const QString &folder, QStringList &list);

// True when the path ends in ".dat" or a Touchstone extension (".s1p", ".s2p", ".ts", ...) in any letter
// case.
bool isMeasurementPath(const QString &path);

// The dropped paths with each existing folder replaced by the files below it, then only the measurement
// files.
QStringList measurementFilesOf(const QStringList &droppedPaths);

} // namespace lumo
