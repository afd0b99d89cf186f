#pragma once
// File dialog filters written as "Data Files|*.dat|All Files|*.dat;*.csv" (description and pattern list
// alternating, patterns separated by ";"), in the form Qt's file dialogs take.
#include <QString>
#include <QStringList>

namespace lumo {

// One Qt name filter per description: "Data Files (*.dat)", "All Files (*.dat *.csv)". A trailing
// description without patterns is dropped.
QStringList qtNameFilters(const QString &filter);

} // namespace lumo
