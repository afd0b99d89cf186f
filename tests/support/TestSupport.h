#pragma once
// Small helpers shared by the test programs.
#include <QString>

namespace lumo::test {

// Path of a file under the source tree (for example "samples/feeder-dtf.dat").
QString sourcePath(const QString &relative);

} // namespace lumo::test
