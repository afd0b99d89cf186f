#pragma once
// The close-out report of the open chart windows: one page per window drawn in the window's current view
// (trace, scales, markers, limit), written with a progress dialog that can cancel it.
#include "report/ReportWriter.h"

#include <QList>

#include <vector>

class QWidget;

namespace lumo {

// A copy of every chart window among windows with its view, in their order; other widgets are skipped.
std::vector<ReportEntry> chartReportEntries(const QList<QWidget *> &windows);

// Writes the report to path (atomically: a cancelled or failed report leaves no file and an old one as
// it was) while a window-modal progress dialog over parent shows the file at hand and offers "Cancel".
ReportOutcome writeReportWithProgress(QWidget *parent, const QString &path,
                                      const std::vector<ReportEntry> &entries, const ReportOptions &options);

} // namespace lumo
