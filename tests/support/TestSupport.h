#pragma once
// Small helpers shared by the test programs.
#include <QByteArray>
#include <QString>

namespace lumo::test {

// Path of a file under the source tree (for example "samples/feeder-dtf.dat").
QString sourcePath(const QString &relative);

// The bytes of the file at path; empty when it cannot be read.
QByteArray fileContents(const QString &path);

// Touchstone text (MHz, RI, 50 ohm) of a one-port cable whose only reflection is |S11| 0.5 at 20 m with
// velocity factor 0.8: `points` points evenly from firstMHz to lastMHz.
QByteArray reflectionAt20m(int points, double firstMHz, double lastMHz);

} // namespace lumo::test
