#pragma once
// Small helpers shared by the test programs.
#include <QByteArray>
#include <QString>

namespace lumo::test {

// Path of a file under the source tree (for example "samples/feeder-dtf.dat").
QString sourcePath(const QString &relative);

// The bytes of the file at path; empty when it cannot be read.
QByteArray fileContents(const QString &path);

} // namespace lumo::test
